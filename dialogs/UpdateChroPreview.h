// What the five chromatogram option pages share about their preview window
// (control 4061): pointing it at the preview report, and taking the page's
// values into that report and repainting it after a change.
#pragma once

class CDialog;
class CchroReport;

// The page's preview draws `report` (null: nothing).
void SetChroPreviewObject(CDialog& page, CchroReport* report);
// Takes the page's values (its data exchange writes them into the preview
// report) and, when every value was accepted, repaints the preview.
void UpdateChroPreview(CDialog& page);
