// TRStringSplitt: the utility library's text splitter.  It breaks a text into
// lines no wider than a width, breaking after separator characters (and always
// at line breaks), and hands each line in order to Display.
#pragma once

#include "platform/afx/CString.h"

class TRStringSplitt {
public:
  // `width` <= 0 wraps nothing: only line breaks end a line.
  TRStringSplitt(const CString& text, const CString& separators, int width);
  virtual ~TRStringSplitt() = default;
  TRStringSplitt(const TRStringSplitt&) = default;
  TRStringSplitt& operator=(const TRStringSplitt&) = default;

  // Called once per line, in order.
  virtual void Display(CString& line) = 0;

  // Splits the text and calls Display for every line; returns the count.
  int DisplaySplitt();
  // Lines of the last split.
  int Rows() const { return m_nRows; }

protected:
  // Width in pixels of a piece of text, as the splitter measures it.
  virtual int SplittWidth(const CString& text) = 0;

  CString m_sText;
  CString m_sSeparators;
  int m_nWidth;  // pixels available for a line

private:
  // Splits one paragraph (no line break inside) into lines.
  void SplittParagraph(const CString& paragraph);
  // Number of leading characters of `rest` that make the next line.
  int NextLineLength(const CString& rest);
  void Emit(CString line);

  int m_nRows = 0;
};
