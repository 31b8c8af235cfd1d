/*
 * Checks when a marker picture counts as shown in a game snapshot, and that bitmaps decode to
 * exact colours. The table test paints runs of colours into a plain snapshot through the two walk
 * helpers and compares the answer of IsMarkerShown with the expected one. A marker wider than tall
 * is looked for by its first column, read down the columns; one narrower than tall by its first
 * row, read along the rows. The later tests use the real marker picture and small bitmaps built
 * byte by byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "automation/game_snapshot.h"
#include "ui/marker_pictures.h"

namespace {

using plat::Colour;
using plat::Picture;

// A test marker of w x h whose first column (or row) holds the given colours.
Picture LineMarker(const std::vector<Colour>& line, bool asRow, int other = 27) {
  // The filler 0xABCDEF differs from the colours the tests paint, so only the first column or row
  // can match. With 22 colours the default marker is 27 x 22, wider than tall; asRow with other =
  // 30 gives 22 x 30, which selects the row walk.
  const int len = int(line.size());
  Picture m(asRow ? len : other, asRow ? other : len, 0xABCDEF);
  for (int i = 0; i < len; ++i) m.Set(asRow ? i : 0, asRow ? 0 : i, line[size_t(i)]);
  return m;
}

std::vector<Colour> Distinct(int n) {
  // The step changes all three colour bytes: 0x100000, 0x110203, 0x120406. The 22 values used here
  // don't repeat and none equals the background 0x010101.
  std::vector<Colour> v;
  for (int i = 0; i < n; ++i) v.push_back(0x100000u + Colour(i) * 0x010203u);
  return v;
}

// Writes colours into a snapshot along the column walk (x-major), from walk position pos.
void PutColumnWalk(Picture& s, int pos, const std::vector<Colour>& cs) {
  for (Colour c : cs) {
    // With a height of 480, position 500 is x 1, y 20. A run that passes the bottom of a column
    // goes on at the top of the next.
    s.Set(pos / s.height, pos % s.height, c);
    ++pos;
  }
}
void PutRowWalk(Picture& s, int pos, const std::vector<Colour>& cs) {
  for (Colour c : cs) {
    s.Set(pos % s.width, pos / s.width, c);
    ++pos;
  }
}

std::vector<Colour> Head(std::vector<Colour> v, int n) {
  v.resize(size_t(n));
  return v;
}

TEST(MarkerSearch, Cases) {
  const std::vector<Colour> line = Distinct(22);
  const std::vector<Colour> line21 = Head(line, 21);
  // A line whose first colour comes back inside it: A A B C ...
  std::vector<Colour> recurring = line;
  recurring[1] = recurring[0];
  const int H = kSnapshotHeight, W = kSnapshotWidth;

  struct Case {
    const char* name;
    std::function<Picture()> snapshot;
    Picture marker;
    bool shown;
  };
  auto blank = [] { return Picture(kSnapshotWidth, kSnapshotHeight, 0x010101); };
  const std::vector<Case> cases = {
      {"first column intact", [&] { auto s = blank(); PutColumnWalk(s, 100 * H + 40, line); return s; },
       LineMarker(line, false), true},
      {"the 22nd pixel may differ", [&] {
         auto s = blank();
         auto v = line21;
         // 21 colours match and the 22nd does not. With the broken runs of 20 below, this fixes
         // the length needed at 21.
         v.push_back(0x777777);
         PutColumnWalk(s, 7 * H + 3, v);
         return s;
       }, LineMarker(line, false), true},
      {"right order but not adjacent", [&] {
         auto s = blank();
         // Positions 1000, 1002 and so on to 1040 leave a background pixel between neighbours.
         for (int i = 0; i < 21; ++i) PutColumnWalk(s, 1000 + 2 * i, {line[size_t(i)]});
         return s;
       }, LineMarker(line, false), false},
      {"broken run, full run later", [&] {
         auto s = blank();
         auto broken = Head(line, 20);
         broken.push_back(0x777777);
         PutColumnWalk(s, 500, broken);
         // The search must go on past the run that broke at its 21st pixel to find this one.
         PutColumnWalk(s, 9000, line21);
         return s;
       }, LineMarker(line, false), true},
      {"broken run alone", [&] {
         auto s = blank();
         auto broken = Head(line, 20);
         broken.push_back(0x777777);
         PutColumnWalk(s, 500, broken);
         return s;
       }, LineMarker(line, false), false},
      {"run wraps from a column's bottom to the next's top",
       [&] { auto s = blank(); PutColumnWalk(s, 300 * H + (H - 5), line21); return s; },
       LineMarker(line, false), true},
      {"in the last column", [&] { auto s = blank(); PutColumnWalk(s, (W - 1) * H + 100, line21); return s; },
       LineMarker(line, false), true},
      {"reaching the last row", [&] { auto s = blank(); PutColumnWalk(s, 20 * H + (H - 21), line21); return s; },
       LineMarker(line, false), true},
      {"ends at the very last pixel", [&] { auto s = blank(); PutColumnWalk(s, W * H - 21, line21); return s; },
       LineMarker(line, false), true},
      {"empty snapshot", [] { return Picture(); }, LineMarker(line, false), false},
      {"recurring first colour behind a false start", [&] {
         auto s = blank();
         // A A A B C ...: the run starts at the second A.
         PutColumnWalk(s, 4000, {recurring[0]});
         // From 4000 the search meets a third A where the next colour is due. It must then try
         // 4001; going on behind the pixels already compared would miss the run.
         PutColumnWalk(s, 4001, Head(recurring, 21));
         return s;
       }, LineMarker(recurring, false), true},
      {"narrower than tall: first row, row walk", [&] {
         auto s = blank();
         // The run starts at x 630, y 50: ten pixels end that row and eleven begin row 51.
         PutRowWalk(s, 50 * W + 630, line21);  // wraps into the next row
         return s;
       }, LineMarker(line, true, 30), true},
      {"narrower than tall ignores the column walk", [&] {
         auto s = blank();
         PutColumnWalk(s, 50 * H + 10, line21);
         return s;
       }, LineMarker(line, true, 30), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsMarkerShown(c.snapshot(), c.marker), c.shown) << c.name;
}

std::string SourceFile(const std::string& rel) {
  std::string here = __FILE__;
  // Needs __FILE__ to contain this folder with forward slashes; what stands before it is the
  // source root.
  std::string root = here.substr(0, here.rfind("/tests/unit/"));
  // Binary mode leaves the bytes unchanged. A file that cannot be opened gives an empty string, so
  // the comparison fails.
  std::ifstream in(root + "/" + rel, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(MarkerSearch, OurMarkerIsFoundInASnapshot) {
  const Picture& marker = MarkerPicture();
  ASSERT_EQ(marker.width, 27);
  ASSERT_EQ(marker.height, 22);
  // The embedded bytes are the committed picture file.
  EXPECT_EQ(SourceFile("ui/pictures/marker.bmp"), std::string(reinterpret_cast<const char*>(kMarkerBmp), sizeof kMarkerBmp));

  auto paint = [](Picture& s, const Picture& m, int x0, int y0) {
    for (int y = 0; y < m.height; ++y)
      for (int x = 0; x < m.width; ++x) s.Set(x0 + x, y0 + y, m.At(x, y));
  };
  Picture s(kSnapshotWidth, kSnapshotHeight, 0x202020);
  EXPECT_FALSE(IsMarkerShown(s, marker));
  paint(s, marker, 400, 180);
  EXPECT_TRUE(IsMarkerShown(s, marker));
  Picture edge(kSnapshotWidth, kSnapshotHeight, 0x202020);
  // 613 + 27 = 640 and 458 + 22 = 480.
  paint(edge, marker, 613, 458);  // the last place a whole marker fits
  EXPECT_TRUE(IsMarkerShown(edge, marker));
}

TEST(MarkerSearch, BmpDecodingKeepsExactColoursInBothRowOrders) {
  // 2x2, 24-bit: a bottom-up file and the same picture top-down.
  auto file = [](bool topDown) {
    // 54 header bytes, then two rows of 8. The header values set below fit in their lowest byte,
    // so the zero fill supplies the rest.
    std::vector<unsigned char> b(54 + 16, 0);
    b[0] = 'B';
    b[1] = 'M';
    b[10] = 54;
    b[14] = 40;
    b[18] = 2;
    // A negative height means that the top row is stored first.
    int32_t h = topDown ? -2 : 2;
    std::memcpy(&b[22], &h, 4);
    b[26] = 1;
    b[28] = 24;
    // Rows of 6 bytes padded to 8: BGR BGR.
    const unsigned char top[6] = {0x03, 0x02, 0x01, 0x06, 0x05, 0x04};
    const unsigned char bottom[6] = {0x09, 0x08, 0x07, 0x0C, 0x0B, 0x0A};
    std::memcpy(&b[54], topDown ? top : bottom, 6);
    // The second stored row starts at 54 + 8; the two zero bytes before it are padding.
    std::memcpy(&b[62], topDown ? bottom : top, 6);
    return b;
  };
  for (bool topDown : {false, true}) {
    auto b = file(topDown);
    Picture p = DecodeBmp(b.data(), b.size());
    ASSERT_EQ(p.width, 2);
    ASSERT_EQ(p.height, 2);
    // The stored bytes 03 02 01 are blue, green and red, so blue is the high byte of a Colour.
    EXPECT_EQ(p.At(0, 0), 0x030201u);
    EXPECT_EQ(p.At(1, 0), 0x060504u);
    EXPECT_EQ(p.At(0, 1), 0x090807u);
    EXPECT_EQ(p.At(1, 1), 0x0C0B0Au);
    // 60 bytes hold just the 6 colour bytes of the first stored row; a partial picture must not
    // come back.
    b.resize(60);  // truncated pixel data
    EXPECT_TRUE(DecodeBmp(b.data(), b.size()).empty());
  }
}

}  // namespace
