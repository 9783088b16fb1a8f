// TRStringDisplay: the utility library's text splitter bound to a device
// context.  It keeps what a writer needs while the lines come in: the line
// counter, the line start x, the current y and its step, the first line to
// write, the lowest y allowed, and whether to write and to clip at all.
#pragma once

#include "platform/utility/TRStringSplitt.h"

class CDC;

class TRStringDisplay : public TRStringSplitt {
public:
  TRStringDisplay(const CString& text, const CString& separators, CDC* dc, int width, int x,
                  int y, int lineStep, int firstLine, int write, int clip, int lowestY);

protected:
  // Text extent on the device context's attribute context, in its current
  // font; where there is none, the character width is taken as the font
  // height / 1.4.
  int SplittWidth(const CString& text) override;

  CDC* m_pDC;
  int m_nLine = 0;     // lines seen so far
  int m_nX;            // x of the line start
  int m_nY;            // y of the current line
  int m_nLineStep;     // pixels from one line to the next
  int m_nFirstLine;    // 1-based; earlier lines are only counted
  int m_nWrite;        // 0: lines are only counted
  int m_nClip;         // 1: lines with |y| beyond |lowest y| are not written
  int m_nLowestY;
};
