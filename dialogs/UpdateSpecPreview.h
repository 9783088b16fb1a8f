// What the six spectrum option pages share about their preview window
// (control 4092): pointing it at the preview report, and taking the page's
// values into that report and repainting it after a change.
#pragma once

class CDialog;
class CspecReport;

// The page's preview draws `report` (null: nothing).
void SetSpecPreviewObject(CDialog& page, CspecReport* report);
// Takes the page's values (its data exchange writes them into the preview
// report) and, when every value was accepted, repaints the preview.
void UpdateSpecPreview(CDialog& page);
