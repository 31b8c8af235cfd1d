#pragma once
// Profile (INI) files as the system's profile functions treat them in the GBK code page,
// over the file's bytes: what a read finds and what a write leaves in the file.
#include <memory>
#include <string>
#include <vector>

namespace plat::profile {

constexpr size_t kMaxValue = 10239;  // what a 10240-byte buffer holds

std::string Get(const std::string& file, const std::string& section, const std::string& key,
                const std::string& def);
std::string Set(const std::string& file, const std::string& section, const std::string& key,
                const std::string& value);
std::string Delete(const std::string& file, const std::string& section, const std::string& key);
std::vector<std::string> Sections(const std::string& file);

// Many reads of one file's text, parsed once: each result is what Get and Sections give
// for that text, found through an index rather than a search from the top.
class Reader {
 public:
  explicit Reader(const std::string& file);
  ~Reader();

  std::string Get(const std::string& section, const std::string& key, const std::string& def) const;
  std::vector<std::string> Sections() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// Many writes to one file's text, parsed once and joined once: Text() is what the same
// calls of Set and Delete, one after the other, would leave.
class Editor {
 public:
  explicit Editor(std::string file);
  ~Editor();

  void Set(const std::string& section, const std::string& key, const std::string& value);
  // As Delete with an empty key: the first section of that name.
  void DeleteSection(const std::string& section);
  // Every section of that name, however often it stands.
  void DeleteSections(const std::string& section);
  // Every section of that name but the first, the one reads and writes find.
  void DeleteLaterSections(const std::string& section);
  std::string Text() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace plat::profile
