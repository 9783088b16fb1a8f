#include "engine/ApexLabelLines.h"

CString LabelStreamFlagLetters(BYTE flags) {
  CString letters;
  if (flags & kLabelSaturated) letters += L'S';
  if (flags & kLabelReference) letters += L'R';
  if (flags & kLabelException) letters += L'E';
  return letters;
}

void AddApexLabelLines(ApexLabelText& label, const ApexLabelling& options, const PeakLabel& candidate,
                       const LabelPeak* stream, const wchar_t* decimalsFormat) {
  CString line;
  if (options.scanNumber) {
    line.Format(L"%d", candidate.scanNumber);
    label.Add(line);
  }
  if (options.labelX) {
    line.Format(decimalsFormat, candidate.position - options.massLabelOffset);
    label.Add(line);
  }
  if (stream) {
    if (options.flags) {
      const CString letters = LabelStreamFlagLetters(stream->flags);
      if (!letters.IsEmpty()) label.Add(letters, false, true);
    }
    if (options.resolution) {
      line.Format(L"R=%.0f", static_cast<double>(stream->resolution));
      label.Add(line);
    }
    if (options.width && stream->resolution != 0.0f) {
      const double w = stream->mass * 1000.0 / stream->resolution;
      line.Format(w < 0.99 ? L"W=%.3fmmu" : L"W=%.1fmmu", w);
      label.Add(line);
    }
    if (options.charge) {
      if (stream->charge == 0)
        line = L"z=?";
      else
        line.Format(L"z=%d", static_cast<int>(stream->charge));
      label.Add(line);
    }
    if (options.baseline) {
      line.Format(L"B=%.2f", static_cast<double>(stream->baseline));
      label.Add(line);
    }
    if (options.noise) {
      line.Format(L"N=%.2f", static_cast<double>(stream->noise));
      label.Add(line);
    }
  }
  if (options.HasExtraLine()) {
    CString value;
    value.Format(decimalsFormat, options.ExtraValue(candidate.position));
    line.Format(L"(%s)", value.GetString());
    label.Add(line);
  }
  if (options.basePeak) {
    CString format;
    format.Format(L"%%.%df", options.massDecimals);
    line.Format(format, static_cast<double>(candidate.basePeak));
    label.Add(line);
  }
}
