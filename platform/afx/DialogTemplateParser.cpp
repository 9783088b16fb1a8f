#include "platform/afx/DialogTemplateParser.h"

#include <cstdlib>
#include <set>

namespace {

namespace F = DialogControlFlag;
using Kind = DialogControlKind;

// Removes the first line from `text` and returns it without its '\n'.
std::string_view TakeLine(std::string_view& text) {
  const size_t eol = text.find('\n');
  const std::string_view line = text.substr(0, eol);
  text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
  return line;
}

struct Token {
  std::string text;
  bool quoted = false;
};

struct KindWord {
  const char* word;
  Kind kind;
  DWORD flags;  // flags the word implies
};

constexpr KindWord kKinds[] = {
    {"push", Kind::PushButton, 0},   {"defpush", Kind::DefPushButton, 0},
    {"check", Kind::CheckBox, 0},    {"check3", Kind::CheckBox3, 0},
    {"radio", Kind::Radio, 0},       {"groupbox", Kind::GroupBox, F::NoTabStop},
    {"text", Kind::Text, F::NoTabStop}, {"ltext", Kind::Text, F::NoTabStop},
    {"rtext", Kind::Text, F::NoTabStop | F::AlignRight},
    {"ctext", Kind::Text, F::NoTabStop | F::AlignCenter},
    {"edit", Kind::Edit, 0},         {"combo", Kind::Combo, 0},
    {"list", Kind::List, 0},         {"spin", Kind::Spin, F::NoTabStop},
    {"scroll", Kind::ScrollBar, 0},
};

constexpr DWORD KindBit(Kind k) { return 1u << static_cast<int>(k); }
constexpr DWORD kAnyKind = ~0u;
constexpr DWORD kCombo = KindBit(Kind::Combo), kEdit = KindBit(Kind::Edit), kList = KindBit(Kind::List),
                kText = KindBit(Kind::Text), kSpin = KindBit(Kind::Spin), kScroll = KindBit(Kind::ScrollBar);

// A flag word, its bit and the kinds that may carry it.
struct FlagWord {
  const char* word;
  DWORD bit;
  DWORD kinds;  // KindBit mask
};

constexpr FlagWord kFlags[] = {
    {"group", F::Group, kAnyKind},
    {"notab", F::NoTabStop, kAnyKind},
    {"hidden", F::Hidden, kAnyKind},
    {"disabled", F::Disabled, kAnyKind},
    {"sort", F::Sorted, kCombo},
    {"lower", F::LowerCase, kCombo | kEdit},
    {"upper", F::UpperCase, kCombo | kEdit},
    {"dropdown", F::DropDown, kCombo},
    {"droplist", F::DropList, kCombo},
    {"simple", F::Simple, kCombo},
    {"vscroll", F::VScroll, kCombo | kEdit | kList},
    {"hscroll", F::HScroll, kCombo | kEdit | kList},
    {"multiline", F::MultiLine, kEdit},
    {"readonly", F::ReadOnly, kEdit},
    {"wantreturn", F::WantReturn, kEdit},
    {"autohscroll", F::AutoHScroll, kEdit | kCombo},
    {"autovscroll", F::AutoVScroll, kEdit},
    {"number", F::Number, kEdit},
    {"password", F::Password, kEdit},
    {"right", F::AlignRight, kText | kEdit | kSpin},
    {"center", F::AlignCenter, kText | kEdit},
    {"report", F::Report, kList},
    {"singlesel", F::SingleSel, kList},
    {"showselalways", F::ShowSelAlways, kList},
    {"nosortheader", F::NoSortHeader, kList},
    {"checkboxes", F::CheckBoxes, kList},
    {"autobuddy", F::AutoBuddy, kSpin},
    {"setbuddyint", F::SetBuddyInt, kSpin},
    {"wrap", F::Wrap, kSpin},
    {"vert", F::Vertical, kScroll},
    {"horz", F::Horizontal, kSpin},
};

const std::map<std::string, int>& BuiltInIds() {
  static const std::map<std::string, int> ids = {
      {"IDOK", 1}, {"IDCANCEL", 2}, {"IDHELP", 9}, {"IDC_STATIC", -1},
  };
  return ids;
}

bool ParseInteger(const std::string& text, long long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  value = std::strtoll(text.c_str(), &end, hex ? 16 : 10);
  return end && *end == '\0';
}

// Splits a line into tokens; false (with a message) on an unterminated string.
bool Tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
    if (c == '#') break;
    Token token;
    if (c == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i++];
        if (d == '"') { closed = true; break; }
        if (d == '\\' && i < line.size()) {
          const char e = line[i++];
          token.text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          token.text += d;
        }
      }
      if (!closed) {
        error = "unterminated string";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
        token.text += line[i++];
    }
    tokens.push_back(std::move(token));
  }
  return true;
}

class Parser {
public:
  Parser(const std::map<std::string, int>& ids) : m_ids(ids) {}

  DialogTemplateParseResult Run(std::string_view text) {
    int lineNo = 0;
    while (!text.empty()) {
      const std::string_view line = TakeLine(text);
      ++lineNo;
      if (line.rfind("@file ", 0) == 0) {
        m_file = std::string(line.substr(6));
        while (!m_file.empty() && (m_file.back() == '\r' || m_file.back() == ' ')) m_file.pop_back();
        lineNo = 0;
        continue;
      }
      m_line = lineNo;
      std::vector<Token> tokens;
      std::string error;
      if (!Tokenize(line, tokens, error)) {
        Error(error);
        continue;
      }
      if (!tokens.empty()) Line(tokens);
    }
    if (m_open) {
      m_line = lineNo;
      Error("template " + std::to_string(m_current.id) + " has no \"end\"");
      Close();
    }
    return std::move(m_result);
  }

private:
  void Error(const std::string& message) {
    m_result.errors.push_back(m_file + ":" + std::to_string(m_line) + ": " + message);
  }

  bool Id(const Token& token, int& id) {
    long long value = 0;
    if (!token.quoted && ParseInteger(token.text, value)) {
      if (value < -1 || value > 0xFFFF) {
        Error("id out of range: " + token.text);
        return false;
      }
      id = static_cast<int>(value);
      return true;
    }
    if (auto it = BuiltInIds().find(token.text); it != BuiltInIds().end()) {
      id = it->second;
      return true;
    }
    if (auto it = m_ids.find(token.text); it != m_ids.end()) {
      id = it->second;
      return true;
    }
    Error("unknown id " + token.text);
    return false;
  }

  bool Number(const Token& token, LONG& value) {
    long long v = 0;
    if (token.quoted || !ParseInteger(token.text, v) || v < -100000 || v > 100000) {
      Error("bad number " + token.text);
      return false;
    }
    value = static_cast<LONG>(v);
    return true;
  }

  void Line(const std::vector<Token>& t) {
    const std::string& word = t[0].text;
    if (word == "dialog" || word == "page") return Header(t, word == "page");
    if (word == "end") {
      if (!m_open) return Error("\"end\" outside a template");
      return Close();
    }
    if (!m_open) return Error("control outside a template: " + word);
    Control(t);
  }

  void Header(const std::vector<Token>& t, bool isPage) {
    if (m_open) {
      Error("template " + std::to_string(m_current.id) + " has no \"end\"");
      Close();
    }
    if (t.size() != 5 || !t[2].quoted) return Error("expected: " + t[0].text + " <id> \"caption\" <width> <height>");
    DialogTemplate tpl;
    int id = 0;
    LONG w = 0, h = 0;
    if (!Id(t[1], id) || !Number(t[3], w) || !Number(t[4], h)) return;
    if (id <= 0) return Error("a template needs a positive id");
    tpl.id = static_cast<UINT>(id);
    tpl.isPage = isPage;
    tpl.caption = CString(t[2].text.c_str());
    tpl.rect = CRect(0, 0, w, h);
    m_current = std::move(tpl);
    m_open = true;
    m_controlIds.clear();
  }

  void Close() {
    m_open = false;
    if (!m_templateIds.insert(m_current.id).second) {
      Error("template id " + std::to_string(m_current.id) + " used twice");
      return;
    }
    m_result.templates.push_back(std::move(m_current));
  }

  bool KindOf(const std::string& word, DialogControlTemplate& c) {
    if (word.rfind("custom:", 0) == 0 && word.size() > 7) {
      c.kind = Kind::Custom;
      c.className = CString(word.substr(7).c_str());
      return true;
    }
    for (const auto& k : kKinds) {
      if (word == k.word) {
        c.kind = k.kind;
        c.flags = k.flags;
        return true;
      }
    }
    Error("unknown control kind " + word);
    return false;
  }

  bool Flag(const std::string& word, DialogControlTemplate& c) {
    for (const auto& f : kFlags) {
      if (word != f.word) continue;
      if (!(f.kinds & KindBit(c.kind))) {
        Error("flag " + word + " does not apply to this kind of control");
        return false;
      }
      c.flags |= f.bit;
      return true;
    }
    Error("unknown flag " + word);
    return false;
  }

  void Control(const std::vector<Token>& t) {
    DialogControlTemplate c;
    if (!KindOf(t[0].text, c)) return;
    if (t.size() < 7 || !t[2].quoted)
      return Error("expected: " + t[0].text + " <id> \"caption\" <x> <y> <width> <height> [flags]");
    LONG x = 0, y = 0, w = 0, h = 0;
    if (!Id(t[1], c.id) || !Number(t[3], x) || !Number(t[4], y) || !Number(t[5], w) || !Number(t[6], h)) return;
    c.caption = CString(t[2].text.c_str());
    c.rect = CRect(x, y, x + w, y + h);
    size_t i = 7;
    for (; i < t.size() && t[i].text != "items"; ++i) {
      if (t[i].quoted) return Error("unexpected string \"" + t[i].text + "\"");
      if (!Flag(t[i].text, c)) return;
    }
    if (i < t.size()) {
      if (c.kind != Kind::Combo) return Error("only combo boxes have items");
      for (++i; i < t.size(); ++i) {
        if (!t[i].quoted) return Error("items are strings: " + t[i].text);
        c.items.push_back(CString(t[i].text.c_str()));
      }
    }
    if (c.kind == Kind::Combo) {
      const int styles = !!(c.flags & F::DropDown) + !!(c.flags & F::DropList) + !!(c.flags & F::Simple);
      if (styles != 1) return Error("a combo box needs exactly one of dropdown, droplist, simple");
    }
    if (c.id != -1 && !m_controlIds.insert(c.id).second)
      return Error("control id " + std::to_string(c.id) + " used twice in template " + std::to_string(m_current.id));
    m_current.controls.push_back(std::move(c));
  }

  const std::map<std::string, int>& m_ids;
  DialogTemplateParseResult m_result;
  std::string m_file = "<templates>";
  int m_line = 0;
  bool m_open = false;
  DialogTemplate m_current;
  std::set<int> m_controlIds;
  std::set<UINT> m_templateIds;
};

}  // namespace

std::map<std::string, int> ParseDialogIdHeader(std::string_view text, std::vector<std::string>& errors) {
  std::map<std::string, int> ids;
  int lineNo = 0;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    ++lineNo;
    std::vector<Token> tokens;
    std::string error;
    const size_t first = line.find_first_not_of(" \t");
    const bool define = first != std::string_view::npos && line.substr(first).rfind("#define", 0) == 0;
    if (!Tokenize(define ? line.substr(first + 1) : line, tokens, error) || tokens.empty()) continue;
    std::string name, value;
    if (define) {
      if (tokens.size() < 3) continue;
      name = tokens[1].text;
      value = tokens[2].text;
    } else {
      // [inline] constexpr <type> NAME = VALUE;
      size_t i = 0;
      if (tokens[i].text == "inline") ++i;
      if (i >= tokens.size() || tokens[i].text != "constexpr") continue;
      i += 2;
      if (i + 2 >= tokens.size() || tokens[i + 1].text != "=") {
        errors.push_back("id header:" + std::to_string(lineNo) + ": expected NAME = VALUE;");
        continue;
      }
      name = tokens[i].text;
      value = tokens[i + 2].text;
      if (!value.empty() && value.back() == ';') value.pop_back();
    }
    long long v = 0;
    if (!ParseInteger(value, v) || v < -1 || v > 0xFFFF) {
      errors.push_back("id header:" + std::to_string(lineNo) + ": bad value for " + name);
      continue;
    }
    if (!ids.emplace(name, static_cast<int>(v)).second)
      errors.push_back("id header:" + std::to_string(lineNo) + ": " + name + " defined twice");
  }
  return ids;
}

DialogTemplateParseResult ParseDialogTemplates(std::string_view text, const std::map<std::string, int>& ids) {
  return Parser(ids).Run(text);
}
