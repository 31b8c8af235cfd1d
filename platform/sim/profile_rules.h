#pragma once
// Profile (INI) files as the Windows profile functions treat them, over the file's bytes.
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

}  // namespace plat::profile
