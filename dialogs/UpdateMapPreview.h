// What the map option pages with a preview (Style, Color, Axis,
// Normalization) share about it (control 4101): pointing it at the preview
// report, and taking the page's values into that report and repainting it
// after a change.
#pragma once

class CDialog;
class CchroMapReport;

// The page's preview draws `report` (null: nothing).
void SetMapPreviewObject(CDialog& page, CchroMapReport* report);
// Takes the page's values (its data exchange writes them into the preview
// report) and, when every value was accepted, repaints the preview.
void UpdateMapPreview(CDialog& page);
// Repaints the preview (the page's values already taken).
void RepaintMapPreview(CDialog& page);
