// What the mass-list option pages share about their preview (control
// 5870): pointing it at the preview report, and the pages' refresh step:
// taking the page's values into that report and repainting it.
#pragma once

class CDialog;
class CmassListReport;

// The page's preview lists `report` (null: nothing).
void SetMassListPreviewObject(CDialog& page, CmassListReport* report);
// Takes the page's values (its data exchange writes them into the preview
// report) and, when every value was accepted, repaints the preview.
void UpdateMassListPreview(CDialog& page);
// Repaints the preview (the page's values already taken).
void RepaintMassListPreview(CDialog& page);
