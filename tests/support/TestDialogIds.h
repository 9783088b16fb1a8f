// Ids of the dialog templates that the dialog-layer tests use
// (tests/support/TestDialogs.dlg).
#pragma once

#include "platform/win32/wintypes.h"

// The sample dialog: one control of every kind.
inline constexpr UINT IDD_TEST_SAMPLE = 30001;
inline constexpr UINT IDC_TEST_BOXED = 30101;
inline constexpr UINT IDC_TEST_LEFT = 30102;
inline constexpr UINT IDC_TEST_CENTER = 30103;
inline constexpr UINT IDC_TEST_RIGHT = 30099;  // third in tab order, lowest id
inline constexpr UINT IDC_TEST_UP = 30105;
inline constexpr UINT IDC_TEST_DOWN = 30106;
inline constexpr UINT IDC_TEST_NAME = 30107;
inline constexpr UINT IDC_TEST_COUNT = 30108;
inline constexpr UINT IDC_TEST_FACTOR = 30109;
inline constexpr UINT IDC_TEST_KIND = 30110;
inline constexpr UINT IDC_TEST_FILTER = 30111;
inline constexpr UINT IDC_TEST_WIDTH = 30112;
inline constexpr UINT IDC_TEST_PLOTS = 30113;
inline constexpr UINT IDC_TEST_STEPS = 30114;
inline constexpr UINT IDC_TEST_STEPS_SPIN = 30115;
inline constexpr UINT IDC_TEST_MORE = 30116;
inline constexpr UINT IDC_TEST_HIDDEN = 30117;

// A dialog that binds a control its template lacks.
inline constexpr UINT IDD_TEST_BROKEN = 30002;

// The two pages of the test sheet.
inline constexpr UINT IDD_TEST_PAGE_A = 30010;
inline constexpr UINT IDD_TEST_PAGE_B = 30011;
inline constexpr UINT IDC_PAGE_A_VALUE = 30201;
inline constexpr UINT IDC_PAGE_A_ON = 30202;
inline constexpr UINT IDC_PAGE_B_TEXT = 30211;

// A dialog with two colour swatches in rectangle previews.
inline constexpr UINT IDD_TEST_PREVIEW = 30003;
inline constexpr UINT IDC_TEST_SWATCH = 30301;
inline constexpr UINT IDC_TEST_EMPTY_SWATCH = 30302;
inline constexpr UINT IDC_TEST_RECOLOR = 30303;

// A dialog with one edit control of each kind of the control library.
inline constexpr UINT IDD_TEST_EDITS = 30004;
inline constexpr UINT IDC_TEST_MASS = 30401;
inline constexpr UINT IDC_TEST_RANGES = 30402;
inline constexpr UINT IDC_TEST_POINTS = 30403;
inline constexpr UINT IDC_TEST_POINTS_SPIN = 30404;
inline constexpr UINT IDC_TEST_TOLERANCE = 30405;
inline constexpr UINT IDC_TEST_LABEL = 30406;
inline constexpr UINT IDC_TEST_SCAN_FILTER = 30407;
