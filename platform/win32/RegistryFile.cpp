/*
 * Converts the two registry trees to text and back. Saving renders both trees into one string,
 * writes it to a temporary file and renames that over the target. Loading reads the whole file,
 * then walks it line by line: a section header selects the current key, and the value lines after
 * it fill that key. The Append and Read functions mirror each other, so a change to the written
 * form of a type or escape needs the matching change on the reading side.
 */
#include "platform/win32/RegistryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/afx/CString.h"
#include "platform/win32/FoldCase.h"

namespace win32 {
namespace {

constexpr std::string_view kCurrentUser = "HKEY_CURRENT_USER";
constexpr std::string_view kLocalMachine = "HKEY_LOCAL_MACHINE";

// ---- writing ----

void AppendQuoted(std::string& out, std::wstring_view text) {
  out += '"';
  for (char c : WideToUtf8(text)) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void AppendValue(std::string& out, const std::wstring& name, const RegValue& value) {
  // A value whose name is literally "@" is written in quotes, so it stays distinct from the
  // unnamed one.
  if (name.empty())
    out += '@';
  else
    AppendQuoted(out, name);
  out += '=';
  char buf[64];
  if (const auto* text = std::get_if<std::wstring>(&value)) {
    out += "sz:";
    AppendQuoted(out, *text);
  } else if (const auto* dword = std::get_if<DWORD>(&value)) {
    std::snprintf(buf, sizeof buf, "dword:%08x", static_cast<unsigned>(*dword));
    out += buf;
  } else if (const auto* number = std::get_if<double>(&value)) {
    // Without a precision, to_chars gives the shortest text that reads back to the same double. It
    // writes no terminator, hence the end pointer.
    const auto end = std::to_chars(buf, buf + sizeof buf, *number).ptr;
    out += "double:";
    out.append(buf, end);
  } else {
    out += "hex:";
    const auto& bytes = std::get<std::vector<BYTE>>(value);
    for (size_t i = 0; i < bytes.size(); ++i) {
      std::snprintf(buf, sizeof buf, i ? ",%02x" : "%02x", static_cast<unsigned>(bytes[i]));
      out += buf;
    }
  }
  out += '\n';
}

void AppendKey(std::string& out, const std::string& path, const RegNode& node, bool isRoot) {
  // A sub-key is written even without values, or it would be gone after a reload. A root exists
  // anyway, so its header appears only when it has values.
  if (!isRoot || !node.values.empty()) {
    out += '[';
    out += path;
    out += "]\n";
    for (const auto& [folded, entry] : node.values) AppendValue(out, entry.first, entry.second);
  }
  for (const auto& [folded, child] : node.keys) AppendKey(out, path + "\\" + WideToUtf8(child->name), *child, false);
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// ---- reading ----

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted string at the start of `line`; advances past it.
bool ReadQuoted(std::string_view& line, std::wstring& text) {
  // Both arguments change only once the closing quote is found, so a failed read leaves them as
  // they were.
  if (line.empty() || line[0] != '"') return false;
  std::string utf8;
  size_t i = 1;
  for (; i < line.size() && line[i] != '"'; ++i) {
    if (line[i] != '\\') {
      utf8 += line[i];
      continue;
    }
    if (++i >= line.size()) return false;
    switch (line[i]) {
      case '\\': utf8 += '\\'; break;
      case '"': utf8 += '"'; break;
      case 'n': utf8 += '\n'; break;
      case 'r': utf8 += '\r'; break;
      case 't': utf8 += '\t'; break;
      case 'u': {
        if (i + 4 >= line.size()) return false;
        int code = 0;
        for (size_t k = 1; k <= 4; ++k) {
          const int d = HexDigit(line[i + k]);
          if (d < 0) return false;
          code = code * 16 + d;
        }
        if (code >= 0x20) return false;  // only control characters are written so
        utf8 += static_cast<char>(code);
        i += 4;
        break;
      }
      default: return false;
    }
  }
  if (i >= line.size()) return false;
  line.remove_prefix(i + 1);
  text = Utf8ToWide(utf8);
  return true;
}

// An empty payload is a valid empty binary. Otherwise single commas separate pairs of digits:
// 00,24 gives 0 and 36, while a trailing comma or a lone digit fails.
bool ReadHexBytes(std::string_view payload, std::vector<BYTE>& bytes) {
  while (!payload.empty()) {
    if (payload.size() < 2) return false;
    const int hi = HexDigit(payload[0]), lo = HexDigit(payload[1]);
    if (hi < 0 || lo < 0) return false;
    bytes.push_back(static_cast<BYTE>(hi * 16 + lo));
    payload.remove_prefix(2);
    if (payload.empty()) break;
    if (payload[0] != ',') return false;
    payload.remove_prefix(1);
    if (payload.empty()) return false;
  }
  return true;
}

bool ReadPayload(std::string_view type, std::string_view payload, RegValue& value) {
  if (type == "sz") {
    std::wstring text;
    if (!ReadQuoted(payload, text) || !payload.empty()) return false;
    value = std::move(text);
  } else if (type == "dword") {
    uint32_t number = 0;
    // The whole payload has to be used up: "0x1" stops at the x and fails, and a number above
    // ffffffff is out of range.
    const auto [end, ec] = std::from_chars(payload.data(), payload.data() + payload.size(), number, 16);
    if (ec != std::errc() || end != payload.data() + payload.size() || payload.empty()) return false;
    value = static_cast<DWORD>(number);
  } else if (type == "double") {
    double number = 0.0;
    const auto [end, ec] = std::from_chars(payload.data(), payload.data() + payload.size(), number);
    if (ec != std::errc() || end != payload.data() + payload.size() || payload.empty()) return false;
    value = number;
  } else if (type == "hex") {
    std::vector<BYTE> bytes;
    if (!ReadHexBytes(payload, bytes)) return false;
    value = std::move(bytes);
  } else {
    return false;
  }
  return true;
}

bool ReadValueLine(std::string_view line, RegNode& key) {
  std::wstring name;
  if (!line.empty() && line[0] == '@')
    line.remove_prefix(1);
  else if (!ReadQuoted(line, name))
    return false;
  if (line.empty() || line[0] != '=') return false;
  line.remove_prefix(1);
  // The first colon ends the type, so a text may contain more of them: sz:"a:b" splits into sz and
  // "a:b".
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  RegValue value;
  if (!ReadPayload(line.substr(0, colon), line.substr(colon + 1), value)) return false;
  // Reached only with a complete value. A later line with the same folded name replaces both the
  // value and the spelling of the earlier one.
  key.values[FoldCase(name)] = {name, std::move(value)};
  return true;
}

// The key a section header names, created in the trees; null when the
// header does not name one.
RegNode* ReadHeader(std::string_view line, RegNode& currentUser, RegNode& localMachine) {
  // The last bracket has to end the line, so a key name may itself contain one:
  // [HKEY_CURRENT_USER\a]b] names the key a]b.
  const size_t close = line.rfind(']');
  if (close == std::string_view::npos || close + 1 != line.size()) return nullptr;
  const std::wstring path = Utf8ToWide(line.substr(1, close - 1));
  const std::vector<std::wstring> parts = SplitRegPath(path);
  if (parts.empty()) return nullptr;
  RegNode* node = nullptr;
  // Root names must match exactly; the sub-keys below are matched by folded name and keep the
  // first spelling met.
  if (parts[0] == Utf8ToWide(kCurrentUser))
    node = &currentUser;
  else if (parts[0] == Utf8ToWide(kLocalMachine))
    node = &localMachine;
  else
    return nullptr;
  for (size_t i = 1; i < parts.size(); ++i) {
    for (wchar_t c : parts[i])
      if (static_cast<uint32_t>(c) < 0x20) return nullptr;
    auto& child = node->keys[FoldCase(parts[i])];
    if (!child) {
      child = std::make_unique<RegNode>();
      child->name = parts[i];
    }
    node = child.get();
  }
  return node;
}

}  // namespace

RegFileLoad LoadRegistryFile(const std::filesystem::path& file, RegNode& currentUser, RegNode& localMachine) {
  std::error_code ec;
  // A lookup that fails sets ec. Reporting it as Missing would let a later save replace a file
  // that was never read.
  if (!std::filesystem::exists(file, ec)) return ec ? RegFileLoad::Failed : RegFileLoad::Missing;
  if (!std::filesystem::is_regular_file(file, ec)) return RegFileLoad::Failed;
  std::ifstream in(file, std::ios::binary);
  if (!in) return RegFileLoad::Failed;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return RegFileLoad::Failed;
  const std::string all = buffer.str();

  // Parsing fills local trees; the caller's are replaced only after the last line.
  RegNode cu, lm;
  bool malformed = false;
  RegNode* key = nullptr;
  std::string_view rest(all);
  while (!rest.empty()) {
    const size_t eol = rest.find('\n');
    std::string_view line = rest.substr(0, eol);
    rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      // After a bad header key is null, so the values below it are skipped and not added to the
      // section before.
      key = ReadHeader(line, cu, lm);
      malformed |= key == nullptr;
    } else {
      malformed |= key == nullptr || !ReadValueLine(line, *key);
    }
  }
  currentUser = std::move(cu);
  localMachine = std::move(lm);
  return malformed ? RegFileLoad::Malformed : RegFileLoad::Read;
}

bool SaveRegistryFile(const std::filesystem::path& file, const RegNode& currentUser, const RegNode& localMachine) {
  std::string text = "; kstrl registry 1\n";
  AppendKey(text, std::string(kCurrentUser), currentUser, true);
  AppendKey(text, std::string(kLocalMachine), localMachine, true);

  std::error_code ec;
  const std::filesystem::path dir = file.parent_path();
  // An error is not checked here; without the directory the open below fails.
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  std::filesystem::path temp = file;
  // The temporary file sits in the target's directory so that the rename stays on one file system;
  // the process id keeps two processes from sharing it.
  temp += ".tmp." + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // The contents go to disk before the rename, or a crash could leave the final name on incomplete
  // data.
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; a failure here leaves a good file.
  const int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace win32
