#include "platform/sim/sim_system.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/profile_text.h"
#include "platform/sim/sim_gui.h"

namespace fs = std::filesystem;

namespace sim {

System::System(Core& core, Gui& gui) : core_(core), gui_(gui) {
  std::string tmpl = (fs::temp_directory_path() / "zelqa-sim-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
  root = tmpl;
  programFolder = root + "/prog";
  currentFolder = programFolder;
  fs::create_directories(programFolder);
  fs::create_directories(root + "/Desktop");
  shellFolders[0] = root + "/Desktop";
  shellFolders[16] = root + "/Desktop";
}

System::~System() {
  std::error_code ec;
  fs::remove_all(root, ec);
}

std::string System::RealPath(const std::string& path) const {
  std::string p = path;
  for (auto& ch : p)
    if (ch == '\\') ch = '/';
  // Collapse doubled separators the program may form ("folder\" + "\name").
  std::string out;
  for (char ch : p) {
    if (ch == '/' && !out.empty() && out.back() == '/') continue;
    out += ch;
  }
  if (!out.empty() && out[0] != '/') out = currentFolder + "/" + out;
  return out;
}

static bool Slurp(const std::string& real, std::string& bytes) {
  std::ifstream in(real, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  bytes = ss.str();
  return true;
}

// Writes the file whole; false when any byte did not reach it. A file-size limit lets the
// bytes below it through and fails the rest, as the system's write does.
bool System::Spill(const std::string& real, const std::string& bytes, bool* opened) {
  std::ofstream out(real, std::ios::binary | std::ios::trunc);
  if (opened) *opened = bool(out);
  if (!out) return false;
  int64_t room = fileSizeLimit;
  if (diskBytesLeft >= 0 && (room < 0 || diskBytesLeft < room)) room = diskBytesLeft;
  const bool fits = room < 0 || int64_t(bytes.size()) <= room;
  const size_t n = fits ? bytes.size() : size_t(room);
  out.write(bytes.data(), std::streamsize(n));
  out.close();  // the buffered bytes go out here: a failure shows only now
  bytesWritten += int64_t(n);
  if (diskBytesLeft >= 0) diskBytesLeft -= int64_t(n);
  return fits && !out.fail();
}

std::string System::ProfileGet(const std::string& file, const std::string& section, const std::string& key,
                               const std::string& def) {
  std::string bytes;
  if (!Slurp(RealPath(file), bytes)) bytes.clear();
  return plat::profile::Get(bytes, section, key, def);
}

bool System::Writable(const std::string& real) const {
  for (const std::string& f : readOnlyFiles)
    if (RealPath(f) == real) return false;
  return true;
}

bool System::ProfileSet(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
  std::string bytes;
  std::string real = RealPath(file);
  if (!Writable(real)) return false;
  if (!Slurp(real, bytes)) bytes.clear();
  const std::string text = plat::profile::Set(bytes, section, key, value);
  if (text == bytes && FindFile(file)) return true;  // nothing changes, nothing is written
  // The system's profile write reports success once the file is open, however much of it
  // then reached the disk.
  bool opened = false;
  Spill(real, text, &opened);
  return opened;
}

bool System::ProfileDelete(const std::string& file, const std::string& section, const std::string& key) {
  std::string bytes;
  std::string real = RealPath(file);
  if (!Writable(real) || !Slurp(real, bytes)) return false;
  const std::string text = plat::profile::Delete(bytes, section, key);
  if (text != bytes) Spill(real, text);
  return true;
}

std::vector<std::string> System::ProfileSections(const std::string& file) {
  std::string bytes;
  if (!Slurp(RealPath(file), bytes)) return {};
  return plat::profile::Sections(bytes);
}

bool System::FindFile(const std::string& path) {
  std::error_code ec;
  return fs::exists(RealPath(path), ec);
}
bool System::ReadWholeFile(const std::string& path, std::string& bytes) { return Slurp(RealPath(path), bytes); }
bool System::WriteWholeFile(const std::string& path, const std::string& bytes) {
  return Writable(RealPath(path)) && Spill(RealPath(path), bytes);
}
bool System::DeleteFile(const std::string& path) {
  std::error_code ec;
  if (!Writable(RealPath(path))) return false;
  return fs::remove(RealPath(path), ec);
}

bool System::RenameOver(const std::string& from, const std::string& to) {
  std::error_code ec;
  if (!Writable(RealPath(to))) return false;
  fs::rename(RealPath(from), RealPath(to), ec);
  return !ec;
}

std::string System::ShellFolderPath(int csidl) {
  auto it = shellFolders.find(csidl);
  return it == shellFolders.end() ? "" : it->second;
}

bool System::TimerCycle(int64_t due100ns) {
  if (failTimers) return false;
  if (core_.nowUs > core_.timeLimitUs) throw Deadlock("a wait ran past the simulated time limit");
  ++timerCycles;
  // Positive due times are absolute (all in the past here); negative ones relative.
  int64_t target = core_.nowUs;
  if (due100ns < 0) target += (-due100ns + 9) / 10;
  for (;;) {
    core_.RunDue();
    if (!core_.queue.empty()) {
      gui_.ProcessMessages();
      continue;
    }
    if (core_.nowUs >= target) return true;
    if (!core_.RunNext(target)) core_.nowUs = target;
  }
}

uint32_t System::RegisterMessage(const std::string& name) {
  auto it = registered_.find(name);
  if (it != registered_.end()) return it->second;
  uint32_t id = 0xC000 + uint32_t(registered_.size());
  registered_[name] = id;
  return id;
}

bool System::StartThread(std::function<void()> body) {
  if (failThreads) return false;
  // The worker runs to its end now; its sleeps move only its own clock, so what it
  // posts arrives at the virtual time it would have.
  uint32_t savedThread = core_.currentThread;
  int64_t savedOffset = core_.threadOffsetUs;
  core_.currentThread = nextThread_++;
  core_.threadOffsetUs = 0;
  body();
  core_.currentThread = savedThread;
  core_.threadOffsetUs = savedOffset;
  return true;
}

void System::Sleep(int ms) {
  if (ms <= 0) return;
  // The GUI thread blocks: its clock moves on and nothing runs meanwhile.
  if (core_.currentThread == core_.guiThread)
    core_.nowUs += int64_t(ms) * 1000;
  else
    core_.threadOffsetUs += int64_t(ms) * 1000;
}

bool System::PostThreadMessage(uint32_t thread, uint32_t message, uint64_t wParam, int64_t lParam) {
  if (thread != core_.guiThread) return false;
  plat::ThreadMsg m;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  auto post = [this, m] { core_.Post(m, nullptr); };
  if (core_.threadOffsetUs > 0)
    core_.At(core_.nowUs + core_.threadOffsetUs, post);
  else
    post();
  return true;
}

bool System::PeekMessage(plat::ThreadMsg& msg) {
  core_.RunDue();
  if (core_.queue.empty()) return false;
  msg = core_.queue.front().msg;
  return true;
}

bool System::GetMessage(plat::ThreadMsg& msg) {
  while (core_.queue.empty()) {
    if (!core_.RunNext(INT64_MAX)) throw Deadlock("GetMessage would wait for ever");
  }
  auto q = std::move(core_.queue.front());
  core_.queue.pop_front();
  msg = q.msg;
  // Keep the dispatch with the message so DispatchMessage can run it.
  pendingDispatch_ = std::move(q.dispatch);
  return msg.message != plat::kWmQuit;
}

void System::DispatchMessage(const plat::ThreadMsg& msg) {
  auto d = std::move(pendingDispatch_);
  pendingDispatch_ = nullptr;
  if (d)
    d();
  else
    dispatched.push_back(msg);
}

bool System::AttachSkin(const std::string& dllPath, const std::string& skinFile, const std::string& password) {
  skinCalls.push_back(dllPath + "|" + skinFile + "|" + password);
  return skinPresent;
}

}  // namespace sim
