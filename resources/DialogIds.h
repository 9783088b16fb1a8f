// Symbolic ids of the dialog templates in resources/dialogs/*.dlg and of
// their controls.  The templates name their ids from this header, which the
// build compiles into the library with them; one definition a line.
// IDOK (1), IDCANCEL (2), IDHELP (9) and IDC_STATIC (-1) need no entry here.
#pragma once

#include "platform/win32/wintypes.h"

// "Add Text" (the annotation dialog).  The template id is our choice; the
// control ids are the annotation dialog's own.
inline constexpr UINT IDD_ADD_TEXT = 4540;
inline constexpr UINT IDC_ANNOT_HEIGHT_GRAPH = 4148;
inline constexpr UINT IDC_ANNOT_HEIGHT_ABOVE = 4149;
inline constexpr UINT IDC_ANNOT_HEIGHT_BELOW = 4150;
inline constexpr UINT IDC_ANNOT_X_LEFT = 4151;
inline constexpr UINT IDC_ANNOT_X_CENTER = 4152;
inline constexpr UINT IDC_ANNOT_X_RIGHT = 4153;
inline constexpr UINT IDC_ANNOT_ALIGN_LEFT = 4154;
inline constexpr UINT IDC_ANNOT_ALIGN_CENTER = 4155;
inline constexpr UINT IDC_ANNOT_ALIGN_RIGHT = 4156;
inline constexpr UINT IDC_ANNOT_BOXED = 4157;
inline constexpr UINT IDC_ANNOT_ROTATED = 4158;
inline constexpr UINT IDC_ANNOT_TEXT = 4159;
inline constexpr UINT IDC_ANNOT_POINTER = 4213;

// "Add Graphics" (the marker dialog).  The template id is our choice; the
// control ids are the marker dialog's own.
inline constexpr UINT IDD_ADD_GRAPHICS = 4541;
inline constexpr UINT IDC_MARKER_FILL_COLOR = 4145;
inline constexpr UINT IDC_MARKER_LINE_COLOR = 4146;
inline constexpr UINT IDC_MARKER_BEHIND = 4160;
inline constexpr UINT IDC_MARKER_BOX = 4161;
inline constexpr UINT IDC_MARKER_DIAGONAL = 4162;
inline constexpr UINT IDC_MARKER_FILLED_BOX = 4163;
inline constexpr UINT IDC_MARKER_HORIZONTAL = 4164;
inline constexpr UINT IDC_MARKER_VERTICAL = 4166;
inline constexpr UINT IDC_MARKER_LINE_SWATCH = 4167;
inline constexpr UINT IDC_MARKER_FILL_SWATCH = 4168;
