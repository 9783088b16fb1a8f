// CbaseFormat: a number written as a short exponent text (1.23E4, 5.00E-1,
// 0) for graph headings and normalisation levels.
#pragma once

class CbaseFormat {
public:
  // Formats v at once; the text is then read with Value.
  explicit CbaseFormat(double v);
  CbaseFormat(const CbaseFormat&) = default;
  CbaseFormat& operator=(const CbaseFormat&) = default;

  const wchar_t* Value() const { return m_text; }

private:
  static constexpr int kSize = 20;
  wchar_t m_text[kSize];  // always terminated
};
