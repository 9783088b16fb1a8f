// Symbolic ids of the dialog templates in resources/dialogs/*.dlg and of
// their controls.  The templates name their ids from this header, which the
// build compiles into the library with them; one definition a line.
// IDOK (1), IDCANCEL (2), IDHELP (9) and IDC_STATIC (-1) need no entry here.
#pragma once

#include "platform/win32/wintypes.h"

// "Add Text" (the annotation dialog).  The template id is our choice; the
// control ids are the annotation dialog's own.
inline constexpr UINT IDD_ADD_TEXT = 4540;
// A WM_COMMAND message carries the control id in the low word of its WPARAM, so an id must stay
// below 65536 to come back whole. The highest in this header is 6149.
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
// Lies apart from the run 4148 to 4159 that the other annotation controls fill, so a range test
// over that run does not include it.
inline constexpr UINT IDC_ANNOT_POINTER = 4213;

// "Add Graphics" (the marker dialog).  The template id is our choice; the
// control ids are the marker dialog's own.
inline constexpr UINT IDD_ADD_GRAPHICS = 4541;
// Fill comes before line here, but the swatches below run line, then fill. The pairs are 4145 with
// 4168 and 4146 with 4167, so no fixed offset leads from a colour control to its swatch.
inline constexpr UINT IDC_MARKER_FILL_COLOR = 4145;
inline constexpr UINT IDC_MARKER_LINE_COLOR = 4146;
inline constexpr UINT IDC_MARKER_BEHIND = 4160;
inline constexpr UINT IDC_MARKER_BOX = 4161;
inline constexpr UINT IDC_MARKER_DIAGONAL = 4162;
inline constexpr UINT IDC_MARKER_FILLED_BOX = 4163;
inline constexpr UINT IDC_MARKER_HORIZONTAL = 4164;
// 4165 is skipped. Counting from IDC_MARKER_BOX gives 0 to 3 for box, diagonal, filled box and
// horizontal, but 5 for vertical, so a shape index cannot be had by subtraction alone.
inline constexpr UINT IDC_MARKER_VERTICAL = 4166;
inline constexpr UINT IDC_MARKER_LINE_SWATCH = 4167;
inline constexpr UINT IDC_MARKER_FILL_SWATCH = 4168;

// "Cell Size" (template 4526).
inline constexpr UINT IDD_CELL_SIZE = 4526;
// Width is even and height odd throughout the bars and texts, and a bar's text is its id plus 2:
// 4188 goes with 4190, 4189 with 4191.
inline constexpr UINT IDC_CELL_WIDTH_BAR = 4188;
inline constexpr UINT IDC_CELL_HEIGHT_BAR = 4189;
inline constexpr UINT IDC_CELL_WIDTH_TEXT = 4190;
inline constexpr UINT IDC_CELL_HEIGHT_TEXT = 4191;
inline constexpr UINT IDC_CELL_PREVIEW = 4192;
inline constexpr UINT IDC_CELL_DEFAULT_WIDTH = 4206;
inline constexpr UINT IDC_CELL_DEFAULT_HEIGHT = 4207;

// "Average Scan Filter Selection".  The template id is our choice.
inline constexpr UINT IDD_AVERAGE_FILTER = 4543;
// Differs from the template's name in one letter of the prefix. Both are plain UINT constants, so
// passing 4258 where the template id 4543 is wanted still compiles.
inline constexpr UINT IDC_AVERAGE_FILTER = 4258;

// "Choose Centroiding Algorithm".  The label ids 4250 and 4251 are our choice.
inline constexpr UINT IDD_CENTROID_ALGORITHM = 4972;
inline constexpr UINT IDC_CENT_ALGORITHM = 4973;
inline constexpr UINT IDC_CENT_DESCRIPTION = 4974;
// Fields and their labels follow no common offset: merge width 4975 has label 4991, resolution
// 4245 has 4246, repeats 4247 has 4251 and points 4248 has 4250. Code that enables a field
// together with its label has to name both.
inline constexpr UINT IDC_CENT_MERGE_WIDTH = 4975;
inline constexpr UINT IDC_CENT_MERGE_LABEL = 4991;
inline constexpr UINT IDC_CENT_RESOLUTION = 4245;
inline constexpr UINT IDC_CENT_RESOLUTION_LABEL = 4246;
inline constexpr UINT IDC_CENT_REPEATS = 4247;
inline constexpr UINT IDC_CENT_POINTS = 4248;
inline constexpr UINT IDC_CENT_NOISE_FILTER = 4249;
inline constexpr UINT IDC_CENT_POINTS_LABEL = 4250;
inline constexpr UINT IDC_CENT_REPEATS_LABEL = 4251;
inline constexpr UINT IDC_CENT_NOISE_GROUP = 4252;

// The text displays' range dialogs.  The template ids are our choice.
inline constexpr UINT IDD_SCAN_HEADER_RANGE = 4544;
inline constexpr UINT IDD_SCAN_FILTER_RANGE = 4545;
inline constexpr UINT IDD_STATUS_LOG_RANGE = 4546;
inline constexpr UINT IDD_TUNE_METHOD_RANGE = 4547;
// The time fields of the scan header, scan filter and status log dialogs have separate ids, so
// code serving several of these dialogs must be given the field id along with the template id.
inline constexpr UINT IDC_SCAN_HEADER_TIME = 4224;
inline constexpr UINT IDC_SCAN_FILTER_TIME = 4225;
inline constexpr UINT IDC_TUNE_SEGMENT = 4242;
inline constexpr UINT IDC_STATUS_LOG_TIME = 4856;
inline constexpr UINT IDC_STATUS_LOG_DETECTOR = 4937;

// "Cascade Peak Detection Settings" and "ZEPH Peak Detection".
inline constexpr UINT IDD_PEAK_DETECT = 4528;
inline constexpr UINT IDD_ZEPH_PEAK_DETECT = 4900;
inline constexpr UINT IDC_PEAK_SAVE_DEFAULT = 4267;
inline constexpr UINT IDC_PEAK_LOAD_DEFAULT = 4268;
// The height and tailing labels sit directly before their fields (4354 and 4355, 4356 and 4357),
// but this one is far from its field, IDC_PEAK_WIDTH at 4363. Stepping from label to field by
// adding 1 fails here.
inline constexpr UINT IDC_PEAK_WIDTH_LABEL = 4277;
inline constexpr UINT IDC_PEAK_APPLY_ALL = 4279;
inline constexpr UINT IDC_PEAK_VALLEY = 4352;
inline constexpr UINT IDC_PEAK_CONSTRAIN = 4353;
inline constexpr UINT IDC_PEAK_HEIGHT_LABEL = 4354;
inline constexpr UINT IDC_PEAK_HEIGHT = 4355;
inline constexpr UINT IDC_PEAK_TAILING_LABEL = 4356;
inline constexpr UINT IDC_PEAK_TAILING = 4357;
inline constexpr UINT IDC_PEAK_PERCENT = 4361;
inline constexpr UINT IDC_PEAK_EDGE_THRESHOLD = 4362;
inline constexpr UINT IDC_PEAK_WIDTH = 4363;
inline constexpr UINT IDC_PEAK_ADVANCED = 4364;
inline constexpr UINT IDC_PEAK_MIN_HEIGHT = 4365;
inline constexpr UINT IDC_ZEPH_BASELINE_WINDOW = 4877;
inline constexpr UINT IDC_ZEPH_AREA_NOISE = 4878;
// IDC_SPEC_AXIS_ABSOLUTE has the same value. Windows looks a control up through its parent dialog,
// so an id has to be unique only within one dialog. A single switch covering both dialogs could
// not hold both names, because duplicate case labels do not compile.
inline constexpr UINT IDC_ZEPH_PEAK_NOISE = 4879;

// "Peak Purity Settings".
inline constexpr UINT IDD_PEAK_PURITY = 4913;
// Threshold and coverage are followed by their labels in reverse order: 4882 has label 4887 and
// 4883 has label 4886. The wavelengths field and its label are neighbours, 4888 and 4889.
inline constexpr UINT IDC_PURITY_THRESHOLD = 4882;
inline constexpr UINT IDC_PURITY_COVERAGE = 4883;
inline constexpr UINT IDC_PURITY_APPLY_ALL = 4884;
inline constexpr UINT IDC_PURITY_ENABLE = 4885;
inline constexpr UINT IDC_PURITY_COVERAGE_LABEL = 4886;
inline constexpr UINT IDC_PURITY_THRESHOLD_LABEL = 4887;
inline constexpr UINT IDC_PURITY_WAVELENGTHS = 4888;
inline constexpr UINT IDC_PURITY_WAVELENGTHS_LABEL = 4889;
inline constexpr UINT IDC_PURITY_LIMIT = 4914;

// "Map Ranges" of the map and of the ion map.
inline constexpr UINT IDD_MAP_RANGES = 4516;
inline constexpr UINT IDD_IONMAP_RANGES = 4870;
inline constexpr UINT IDC_MAP_MASS = 4099;
inline constexpr UINT IDC_MAP_TIME = 4100;
inline constexpr UINT IDC_MAP_FILTER = 4266;
inline constexpr UINT IDC_MAP_DETECTOR = 4851;
// There are captions for mass and for wavelength but one range field id, IDC_MAP_MASS, in this
// group. Both spectrum range dialogs further down that carry this pair of captions are laid out
// the same way.
inline constexpr UINT IDC_MAP_MASS_LABEL = 4852;
inline constexpr UINT IDC_MAP_WAVELENGTH_LABEL = 4853;
inline constexpr UINT IDC_MAP_FILTER_LABEL = 4854;
inline constexpr UINT IDC_IONMAP_PARENT = 4871;
inline constexpr UINT IDC_IONMAP_PRODUCT = 4872;
inline constexpr UINT IDC_IONMAP_PARENT_FULL = 4873;
inline constexpr UINT IDC_IONMAP_PRODUCT_FULL = 4874;
inline constexpr UINT IDC_IONMAP_FILTER = 4875;

// "Spectrum Ranges" of the processed spectrum.  The template id is our choice.
inline constexpr UINT IDD_SPEC_RANGES = 4548;
// Three similar names must be kept apart: this one (4077) belongs to the processed spectrum's
// ranges, IDC_SPEC_LABEL_MASS (4069) to the label options and IDC_SPEC_RANGES_MASS (4423) to the
// range sheet.
inline constexpr UINT IDC_SPEC_MASS = 4077;
inline constexpr UINT IDC_SPEC_TIME = 4078;
inline constexpr UINT IDC_SPEC_FILTER = 4081;
inline constexpr UINT IDC_SPEC_FIX_SCALE = 4082;
inline constexpr UINT IDC_SPEC_SCALE = 4083;
inline constexpr UINT IDC_SPEC_AVERAGE = 4087;
// Each background's range field is its own id plus 2: 4229 goes with 4231 and 4230 with 4232. The
// range sheet below uses a different distance, so the offset must not be carried over.
inline constexpr UINT IDC_SPEC_BACKGROUND_1 = 4229;
inline constexpr UINT IDC_SPEC_BACKGROUND_2 = 4230;
inline constexpr UINT IDC_SPEC_BACKGROUND_RANGE_1 = 4231;
inline constexpr UINT IDC_SPEC_BACKGROUND_RANGE_2 = 4232;
inline constexpr UINT IDC_SPEC_SMOOTHING = 4233;
inline constexpr UINT IDC_SPEC_POINTS = 4235;
inline constexpr UINT IDC_SPEC_SMOOTHER = 4236;
inline constexpr UINT IDC_SPEC_POINTS_LABEL = 4261;

// The chromatogram option pages (Style, Color, Labels, Axis, Normalization).
inline constexpr UINT IDD_CHRO_AXIS = 4505;
// The template ids run alphabetically (Axis, Color, Labels, Norm, Style), not in the page order
// given above. Adding a page index to the first id would open Axis, 4505, for page 0, where Style,
// 4509, is listed first.
inline constexpr UINT IDD_CHRO_COLOR = 4506;
inline constexpr UINT IDD_CHRO_LABELS = 4507;
inline constexpr UINT IDD_CHRO_NORM = 4508;
inline constexpr UINT IDD_CHRO_STYLE = 4509;
inline constexpr UINT IDC_CHRO_PREVIEW = 4061;
inline constexpr UINT IDC_STYLE_BACKDROP = 4114;
inline constexpr UINT IDC_STYLE_ELEVATION_TEXT = 4115;
inline constexpr UINT IDC_STYLE_SKEW_TEXT = 4116;
inline constexpr UINT IDC_STYLE_STACK = 4185;
inline constexpr UINT IDC_STYLE_OVERLAY = 4186;
// Skew precedes elevation here, but the two text ids above run the other way: elevation 4115, skew
// 4116. The value between these two, 4211, is IDC_SPEC_NORM_SCAN on a spectrum page.
inline constexpr UINT IDC_STYLE_SKEW = 4210;
inline constexpr UINT IDC_STYLE_ELEVATION = 4212;
inline constexpr UINT IDC_STYLE_SKEW_LABEL = 4396;
inline constexpr UINT IDC_STYLE_ELEVATION_LABEL = 4400;
inline constexpr UINT IDC_STYLE_3D_GROUP = 4401;
inline constexpr UINT IDC_CHRO_POINT_TO_POINT = 4243;
inline constexpr UINT IDC_CHRO_STICK = 4244;
// Only the first and last of eight consecutive ids have names; plot n is 4126 + (n - 1), so plot 3
// is 4128. The values 4127 to 4132 must stay free for the ones between.
inline constexpr UINT IDC_CHRO_PLOT_COLOR_1 = 4126;
inline constexpr UINT IDC_CHRO_PLOT_COLOR_8 = 4133;
inline constexpr UINT IDC_COLOR_BACKDROP = 4147;
// The swatches run parallel to the plot colours, 43 higher: plot 3 has colour 4128 and swatch
// 4171. Renumbering one run without the other breaks that step.
inline constexpr UINT IDC_CHRO_PLOT_SWATCH_1 = 4169;
inline constexpr UINT IDC_CHRO_PLOT_SWATCH_8 = 4176;
inline constexpr UINT IDC_COLOR_BACKDROP_SWATCH = 4197;
inline constexpr UINT IDC_CHRO_LABEL_BOXED = 4024;
inline constexpr UINT IDC_CHRO_LABEL_SIZE = 4025;
inline constexpr UINT IDC_CHRO_LABEL_FLAGS = 4026;
inline constexpr UINT IDC_CHRO_LABEL_OFFSET = 4027;
inline constexpr UINT IDC_CHRO_LABEL_ROTATED = 4028;
inline constexpr UINT IDC_CHRO_LABEL_SCAN = 4029;
inline constexpr UINT IDC_CHRO_LABEL_THRESHOLD = 4030;
inline constexpr UINT IDC_CHRO_LABEL_TIME = 4031;
inline constexpr UINT IDC_CHRO_LABEL_BASE_PEAK = 4227;
inline constexpr UINT IDC_CHRO_LABEL_HEIGHT = 4271;
inline constexpr UINT IDC_CHRO_LABEL_AREA = 4272;
inline constexpr UINT IDC_CHRO_LABEL_NOISE = 4275;
inline constexpr UINT IDC_CHRO_LABEL_DECIMALS = 4951;
inline constexpr UINT IDC_CHRO_LABEL_NAME = 4956;
// The X and Y axis ids carry no plot type in their names, and neither the spectrum nor the map
// section defines its own; the spectrum section adds just the Z pair. Look for uses outside the
// chromatogram pages before changing a value.
inline constexpr UINT IDC_AXIS_X_SHOW = 4177;
inline constexpr UINT IDC_AXIS_Y_SHOW = 4178;
inline constexpr UINT IDC_AXIS_X_NAME = 4180;
inline constexpr UINT IDC_AXIS_Y_NAME = 4181;
inline constexpr UINT IDC_AXIS_X_OFFSET = 4202;
inline constexpr UINT IDC_AXIS_Y_OFFSET = 4203;
inline constexpr UINT IDC_AXIS_SPLIT_TIME = 4124;
inline constexpr UINT IDC_AXIS_DIVISIONS = 5004;
inline constexpr UINT IDC_CHRO_AXIS_FROM_DETECTOR = 4890;
inline constexpr UINT IDC_CHRO_AXIS_CUSTOM = 4891;
inline constexpr UINT IDC_CHRO_AXIS_PLOT = 4892;
inline constexpr UINT IDC_CHRO_AXIS_PLOT_LABEL = 4916;
inline constexpr UINT IDC_CHRO_AXIS_SEPARATE = 4929;
inline constexpr UINT IDC_CHRO_AXIS_PLOT_SPIN = 4931;
inline constexpr UINT IDC_CHRO_AXIS_ABSOLUTE = 4932;
inline constexpr UINT IDC_CHRO_AXIS_RELATIVE = 4933;
// This name has no plot type in it, yet the spectrum, map and mass-list pages each have a range
// field of their own: 4066, 4098 and 5888. Using this id on one of those pages would address a
// different control or none.
inline constexpr UINT IDC_NORM_RANGE = 4058;
inline constexpr UINT IDC_CHRO_NORM_SUBSECTION = 4060;
inline constexpr UINT IDC_CHRO_NORM_TIME_RANGE = 4204;
inline constexpr UINT IDC_CHRO_NORM_ALL_TIMES = 4205;
inline constexpr UINT IDC_NORM_AUTO = 4366;
inline constexpr UINT IDC_NORM_INTENSITY = 4367;

// The spectrum option pages (Style, Color, Labels, Axis, Normalization, Composition).
inline constexpr UINT IDD_SPEC_AXIS = 4511;
// Alphabetical once more rather than in page order, and the composition page stands outside the
// run at 4985. Page ids therefore have to be listed one by one.
inline constexpr UINT IDD_SPEC_COLOR = 4512;
inline constexpr UINT IDD_SPEC_LABELS = 4513;
inline constexpr UINT IDD_SPEC_NORM = 4514;
inline constexpr UINT IDD_SPEC_STYLE = 4515;
inline constexpr UINT IDD_SPEC_COMPOSITION = 4985;
inline constexpr UINT IDC_SPEC_PREVIEW = 4092;
// The four styles are consecutive, so the id minus 4062 gives 0 for automatic, 1 for point to
// point, 2 for stick and 3 for shade. Inserting a value would shift that mapping.
inline constexpr UINT IDC_SPEC_STYLE_AUTOMATIC = 4062;
inline constexpr UINT IDC_SPEC_STYLE_POINT_TO_POINT = 4063;
inline constexpr UINT IDC_SPEC_STYLE_STICK = 4064;
inline constexpr UINT IDC_SPEC_STYLE_SHADE = 4065;
inline constexpr UINT IDC_SPEC_COLOR_REGULAR = 4138;
inline constexpr UINT IDC_SPEC_COLOR_SATURATED = 4139;
inline constexpr UINT IDC_SPEC_COLOR_REFERENCE = 4902;
inline constexpr UINT IDC_SPEC_COLOR_EXCEPTION = 4903;
inline constexpr UINT IDC_SPEC_COLOR_PROFILE = 4137;
// The end shades, 0 and 100, are 4135 and 4136, outside the run of the middle four. The rule 4140
// + (shade - 20) / 20 gives 4142 for shade 60, which is right, but 4144 for shade 100, which is a
// map control.
inline constexpr UINT IDC_SPEC_COLOR_SHADE_0 = 4135;
inline constexpr UINT IDC_SPEC_COLOR_SHADE_20 = 4140;
inline constexpr UINT IDC_SPEC_COLOR_SHADE_40 = 4141;
inline constexpr UINT IDC_SPEC_COLOR_SHADE_60 = 4142;
inline constexpr UINT IDC_SPEC_COLOR_SHADE_80 = 4143;
inline constexpr UINT IDC_SPEC_COLOR_SHADE_100 = 4136;
inline constexpr UINT IDC_SPEC_SWATCH_REGULAR = 4198;
inline constexpr UINT IDC_SPEC_SWATCH_SATURATED = 4199;
inline constexpr UINT IDC_SPEC_SWATCH_REFERENCE = 4200;
// Equal to IDC_AXIS_X_OFFSET. The two names stand for controls of different pages, so a handler
// must know which page sent the id before it acts on 4202.
inline constexpr UINT IDC_SPEC_SWATCH_EXCEPTION = 4202;
inline constexpr UINT IDC_SPEC_SWATCH_PROFILE = 4201;
// The swatches split like the colour controls: 0 and 100 take 4079 and 4080, while 20 to 80 take
// 4957 to 4960. The middle swatches lie 817 above their colours (4140 and 4957), the end ones 56
// below (4135 and 4079).
inline constexpr UINT IDC_SPEC_SWATCH_SHADE_0 = 4079;
inline constexpr UINT IDC_SPEC_SWATCH_SHADE_20 = 4957;
inline constexpr UINT IDC_SPEC_SWATCH_SHADE_40 = 4958;
inline constexpr UINT IDC_SPEC_SWATCH_SHADE_60 = 4959;
inline constexpr UINT IDC_SPEC_SWATCH_SHADE_80 = 4960;
inline constexpr UINT IDC_SPEC_SWATCH_SHADE_100 = 4080;
// Spectrum labels have values of their own even where the chromatogram page has an option of the
// same name: boxed is 4104 here and 4024 there, decimals 4074 and 4951. Code shared by both pages
// needs a table of ids for each.
inline constexpr UINT IDC_SPEC_LABEL_MASS = 4069;
inline constexpr UINT IDC_SPEC_LABEL_FLAGS = 4070;
inline constexpr UINT IDC_SPEC_LABEL_SIZE = 4071;
inline constexpr UINT IDC_SPEC_LABEL_OFFSET = 4072;
inline constexpr UINT IDC_SPEC_LABEL_ROTATED = 4073;
inline constexpr UINT IDC_SPEC_LABEL_DECIMALS = 4074;
inline constexpr UINT IDC_SPEC_LABEL_BOXED = 4104;
inline constexpr UINT IDC_SPEC_LABEL_WIDTH = 4795;
inline constexpr UINT IDC_SPEC_LABEL_EXTRA = 4876;
inline constexpr UINT IDC_SPEC_LABEL_CHARGE = 4952;
inline constexpr UINT IDC_SPEC_LABEL_BASELINE = 4953;
inline constexpr UINT IDC_SPEC_LABEL_NOISE = 4954;
inline constexpr UINT IDC_SPEC_LABEL_RESOLUTION = 4955;
inline constexpr UINT IDC_SPEC_LABEL_CENTROID = 4970;
inline constexpr UINT IDC_SPEC_LABEL_ALGORITHM = 4971;
inline constexpr UINT IDC_SPEC_LABEL_RELATIVE = 4999;
inline constexpr UINT IDC_SPEC_AXIS_SPLIT = 4125;
// Name comes before show for Z, the reverse of X and Y, where show (4177, 4178) is 3 below name
// (4180, 4181).
inline constexpr UINT IDC_AXIS_Z_NAME = 4183;
inline constexpr UINT IDC_AXIS_Z_SHOW = 4184;
inline constexpr UINT IDC_SPEC_AXIS_FROM_DETECTOR = 4917;
inline constexpr UINT IDC_SPEC_AXIS_CUSTOM = 4918;
// Far from its partner, IDC_SPEC_AXIS_RELATIVE at 4934, with 4917 and 4918 of the same page
// between them. A call that takes a first and last id, such as CheckRadioButton, would sweep those
// two in as well, so the pair has to be set one control at a time.
inline constexpr UINT IDC_SPEC_AXIS_ABSOLUTE = 4879;
inline constexpr UINT IDC_SPEC_AXIS_RELATIVE = 4934;
inline constexpr UINT IDC_SPEC_NORM_RANGE = 4066;
inline constexpr UINT IDC_SPEC_NORM_INDIVIDUALLY = 4067;
inline constexpr UINT IDC_SPEC_NORM_ALL_SAME = 4068;
inline constexpr UINT IDC_SPEC_NORM_RANGE_PEAK = 4075;
inline constexpr UINT IDC_SPEC_NORM_SUBSECTION = 4076;
inline constexpr UINT IDC_SPEC_NORM_SCAN = 4211;
// The mass-list composition page uses these ids too, so a renumbering here changes two templates,
// 4985 and 4552. The units amu, mmu and ppm are consecutive, 4944 to 4946, and can be handled as
// one range.
inline constexpr UINT IDC_COMP_DELTA = 4943;
inline constexpr UINT IDC_COMP_AMU = 4944;
inline constexpr UINT IDC_COMP_MMU = 4945;
inline constexpr UINT IDC_COMP_PPM = 4946;
inline constexpr UINT IDC_COMP_FORMULAE = 4947;
inline constexpr UINT IDC_COMP_FORMULAE_LABEL = 4948;
inline constexpr UINT IDC_COMP_UNITS_GROUP = 4949;
inline constexpr UINT IDC_COMP_ELEMENTAL = 4979;
inline constexpr UINT IDC_COMP_THEORETICAL = 4992;
inline constexpr UINT IDC_COMP_RDB = 4993;
// (4948 and 4949, the formulae label and the delta-units group, are our choice.)

// The map option pages (Style, Color, Axis, Normalization, Band Width).
inline constexpr UINT IDD_MAP_AXIS = 4517;
// Axis to Style again run alphabetically from 4517, directly after the map's range dialog at 4516.
// Band Width is separate at 4787.
inline constexpr UINT IDD_MAP_COLOR = 4518;
inline constexpr UINT IDD_MAP_NORM = 4519;
inline constexpr UINT IDD_MAP_STYLE = 4520;
inline constexpr UINT IDD_MAP_BAND_WIDTH = 4787;
inline constexpr UINT IDC_MAP_PREVIEW = 4101;
inline constexpr UINT IDC_MAP_FILL_STYLE = 4117;
inline constexpr UINT IDC_STYLE_DENSITY = 4187;
inline constexpr UINT IDC_MAP_LINE_SWATCH = 4118;
inline constexpr UINT IDC_MAP_SOLID_SWATCH = 4119;
inline constexpr UINT IDC_MAP_SHADE_0_SWATCH = 4120;
inline constexpr UINT IDC_MAP_SHADE_100_SWATCH = 4121;
// The middle swatches rise with the shade, 4765 for 20 up to 4768 for 80. The end shades are the
// two ids above, 4120 and 4121.
inline constexpr UINT IDC_MAP_SHADE_20_SWATCH = 4765;
inline constexpr UINT IDC_MAP_SHADE_40_SWATCH = 4766;
inline constexpr UINT IDC_MAP_SHADE_60_SWATCH = 4767;
inline constexpr UINT IDC_MAP_SHADE_80_SWATCH = 4768;
// Line, solid and shade 0 count down here, 4143 to 4141, while their swatches count up, 4118 to
// 4120. The same three values name shades 80, 60 and 40 on the spectrum colour page, so code that
// handles both colour pages must tell them apart by page.
inline constexpr UINT IDC_MAP_LINE_COLOR = 4143;
inline constexpr UINT IDC_MAP_SOLID_COLOR = 4142;
inline constexpr UINT IDC_MAP_SHADE_0_COLOR = 4141;
inline constexpr UINT IDC_MAP_SHADE_100_COLOR = 4144;
// These four are not in shade order: 20, 80, 40, 60. Adding 4 to a swatch id works for shade 20
// (4765 to 4769) but turns the shade 40 swatch, 4766, into 4770, the colour of shade 80. Pair them
// by name.
inline constexpr UINT IDC_MAP_SHADE_20_COLOR = 4769;
inline constexpr UINT IDC_MAP_SHADE_80_COLOR = 4770;
inline constexpr UINT IDC_MAP_SHADE_40_COLOR = 4771;
inline constexpr UINT IDC_MAP_SHADE_60_COLOR = 4772;
inline constexpr UINT IDC_MAP_LOG_SCALE = 4961;
inline constexpr UINT IDC_MAP_GRAY_SCALE = 4962;
inline constexpr UINT IDC_MAP_FACTOR = 4963;
inline constexpr UINT IDC_MAP_FACTOR_LABEL = 4964;
// Absolute and relative are not neighbours on this page, 4390 and 4915, unlike the chromatogram's
// 4932 and 4933. Neither id can be worked out from the other by a step of 1.
inline constexpr UINT IDC_MAP_AXIS_ABSOLUTE = 4390;
inline constexpr UINT IDC_MAP_AXIS_RELATIVE = 4915;
inline constexpr UINT IDC_MAP_AXIS_FROM_DETECTOR = 4935;
inline constexpr UINT IDC_MAP_AXIS_CUSTOM = 4936;
inline constexpr UINT IDC_MAP_GRID_LINES = 4965;
inline constexpr UINT IDC_MAP_NORM_INDIVIDUALLY = 4093;
inline constexpr UINT IDC_MAP_NORM_ALL_SAME = 4094;
inline constexpr UINT IDC_MAP_NORM_SUBSECTION = 4095;
inline constexpr UINT IDC_MAP_NORM_TIME_RANGE = 4096;
inline constexpr UINT IDC_MAP_NORM_ALL_TIMES = 4097;
inline constexpr UINT IDC_MAP_NORM_RANGE = 4098;
inline constexpr UINT IDC_MAP_NORM_USER_SCALE = 4966;
inline constexpr UINT IDC_MAP_NORM_SUM = 4967;
inline constexpr UINT IDC_MAP_NORM_BASE_PEAK = 4968;
inline constexpr UINT IDC_MAP_NORM_ENTIRE_FILE = 4969;
inline constexpr UINT IDC_MAP_NORM_FIX_SCALE = 4984;
inline constexpr UINT IDC_MAP_NORM_EACH_GROUP = 4986;
inline constexpr UINT IDC_MAP_NORM_PLOTS_GROUP = 4987;
inline constexpr UINT IDC_MAP_NORM_GROUPING_GROUP = 4988;
inline constexpr UINT IDC_MAP_BAND_WIDTH = 5008;
// (4986 to 4988, the normalisation group boxes, are our choice.)

// The spectrum range sheet: "Ranges" and "Automatic Processing".
inline constexpr UINT IDD_SPEC_RANGES_PAGE = 4535;
inline constexpr UINT IDD_SPEC_PROCESS_PAGE = 4536;
inline constexpr UINT IDC_RANGES_DETECTOR = 4389;
inline constexpr UINT IDC_SPEC_RANGES_MASS_LABEL = 4398;
inline constexpr UINT IDC_SPEC_RANGES_WAVELENGTH_LABEL = 4399;
// Shares 4400 with IDC_STYLE_ELEVATION_LABEL of the chromatogram style page. The range sheet and
// that page are different dialogs, so each lookup finds the control of the dialog it is given.
inline constexpr UINT IDC_SPEC_RANGES_FILTER_TYPE_LABEL = 4400;
inline constexpr UINT IDC_SPEC_RANGES_FILTER_LABEL = 4397;
inline constexpr UINT IDC_SPEC_RANGES_BACKGROUND_1_LABEL = 4408;
inline constexpr UINT IDC_SPEC_RANGES_BACKGROUND_2_LABEL = 4409;
inline constexpr UINT IDC_RANGES_PLOTS = 4411;
inline constexpr UINT IDC_RANGES_BROWSE = 4413;
inline constexpr UINT IDC_SPEC_RANGES_BACKGROUND_GROUP = 4419;
inline constexpr UINT IDC_SPEC_RANGES_AVERAGE = 4422;
inline constexpr UINT IDC_SPEC_RANGES_MASS = 4423;
// The range field of a background is its id plus 3 here, 4424 with 4427 and 4425 with 4428,
// because the scan filter takes 4426. In the processed spectrum's dialog the step is 2.
inline constexpr UINT IDC_SPEC_RANGES_BACKGROUND_1 = 4424;
inline constexpr UINT IDC_SPEC_RANGES_BACKGROUND_2 = 4425;
inline constexpr UINT IDC_SPEC_RANGES_SCAN_FILTER = 4426;
inline constexpr UINT IDC_SPEC_RANGES_BACKGROUND_RANGE_1 = 4427;
inline constexpr UINT IDC_SPEC_RANGES_BACKGROUND_RANGE_2 = 4428;
inline constexpr UINT IDC_SPEC_RANGES_RAW_FILE = 4429;
inline constexpr UINT IDC_SPEC_RANGES_PROCESS_FILTER = 4430;
inline constexpr UINT IDC_SPEC_RANGES_SCAN = 4867;
inline constexpr UINT IDC_SPEC_RANGES_PROCESS = 4868;
inline constexpr UINT IDC_SPEC_RANGES_RAW_FILE_LABEL = 4869;
inline constexpr UINT IDC_SPEC_RANGES_FORMULA = 4939;
inline constexpr UINT IDC_SPEC_RANGES_SIMULATION = 4940;
inline constexpr UINT IDC_SPEC_RANGES_FORMULA_LABEL = 4941;
inline constexpr UINT IDC_RANGES_DETECTOR_LABEL = 5000;
inline constexpr UINT IDC_SPEC_RANGES_TIME_LABEL = 5001;
inline constexpr UINT IDC_PROCESS_REFINE = 4380;
inline constexpr UINT IDC_PROCESS_REFINE_WINDOW = 4381;
inline constexpr UINT IDC_PROCESS_REFINE_NOISE = 4382;
// Mmu, ppm and the tolerance value follow at 4895 to 4897; 4894 has no name here. The composition
// page has its own mmu and ppm ids, 4945 and 4946, which do not work on this page.
inline constexpr UINT IDC_PROCESS_USER_TOLERANCE = 4893;
inline constexpr UINT IDC_PROCESS_MMU = 4895;
inline constexpr UINT IDC_PROCESS_PPM = 4896;
inline constexpr UINT IDC_PROCESS_TOLERANCE = 4897;
inline constexpr UINT IDC_PROCESS_REFERENCE_PEAKS = 4910;
inline constexpr UINT IDC_PROCESS_DECIMALS = 4923;
// (4419, the background group box, is our choice.)

// The utility library's peak-detection dialogs: the advanced Cascade
// settings, the advanced ZEPH settings and the timed events.  All ids are
// our choice.
inline constexpr UINT IDD_CHROM_ADVANCED = 6100;
// Each of these three dialogs numbers its controls upwards from its template id, and the templates
// are 20 or more apart: 6100 to 6110, 6120 to 6125, 6140 to 6149. A new control for this one fits
// at 6111 to 6119 without touching the next dialog.
inline constexpr UINT IDC_ADV_BASELINE_POINTS = 6101;
inline constexpr UINT IDC_ADV_MIN_POINTS = 6102;
inline constexpr UINT IDC_ADV_NOISE_RMS = 6103;
inline constexpr UINT IDC_ADV_NOISE_REJECTION = 6104;
inline constexpr UINT IDC_ADV_VALLEY_SN = 6105;
inline constexpr UINT IDC_ADV_MIN_WIDTH = 6106;
inline constexpr UINT IDC_ADV_EDGE_FLATNESS = 6107;
inline constexpr UINT IDC_ADV_MAX_PEAKS = 6108;
inline constexpr UINT IDC_ADV_AREA_THRESHOLD = 6109;
inline constexpr UINT IDC_ADV_MIN_SN = 6110;
inline constexpr UINT IDD_ZEPH_ADVANCED = 6120;
inline constexpr UINT IDC_ZADV_MIN_WIDTH = 6121;
inline constexpr UINT IDC_ZADV_MULTIPLET = 6122;
inline constexpr UINT IDC_ZADV_TAIL = 6123;
inline constexpr UINT IDC_ZADV_SMOOTHING = 6124;
// The advanced Cascade dialog has a noise control of the same kind of name, IDC_ADV_NOISE_RMS at
// 6103. The two are separate ids, so code reading both dialogs cannot use one for the other.
inline constexpr UINT IDC_ZADV_NOISE_RMS = 6125;
inline constexpr UINT IDD_TIMED_EVENTS = 6140;
inline constexpr UINT IDC_EVENTS_LIST = 6141;
inline constexpr UINT IDC_EVENTS_KIND = 6142;
inline constexpr UINT IDC_EVENTS_TIME = 6143;
inline constexpr UINT IDC_EVENTS_VALUE = 6144;
inline constexpr UINT IDC_EVENTS_ON = 6145;
inline constexpr UINT IDC_EVENTS_END = 6146;
inline constexpr UINT IDC_EVENTS_ADD = 6147;
inline constexpr UINT IDC_EVENTS_DELETE = 6148;
inline constexpr UINT IDC_EVENTS_VALUE_LABEL = 6149;

// The chromatogram range sheet: "Ranges" and "Automatic processing".
// (5020 to 5028, the labels the pages enable or rename, are our choice.)
inline constexpr UINT IDD_CHRO_RANGES_PAGE = 4533;
inline constexpr UINT IDD_CHRO_PROCESS_PAGE = 4534;
inline constexpr UINT IDC_CHRO_RANGES_TIME = 4410;
inline constexpr UINT IDC_CHRO_RANGES_FIXED_SCALE = 4049;
inline constexpr UINT IDC_CHRO_RANGES_RAW_FILE = 4414;
inline constexpr UINT IDC_CHRO_RANGES_SCAN_FILTER = 4415;
// The second type and the second range each directly follow the first: 4033 and 4034, 4041 and
// 4042. A range is therefore its type plus 8, with the operation id, 4379, outside both pairs.
inline constexpr UINT IDC_CHRO_RANGES_TYPE = 4033;
inline constexpr UINT IDC_CHRO_RANGES_OPERATION = 4379;
inline constexpr UINT IDC_CHRO_RANGES_TYPE2 = 4034;
inline constexpr UINT IDC_CHRO_RANGES_RANGE = 4041;
inline constexpr UINT IDC_CHRO_RANGES_RANGE2 = 4042;
inline constexpr UINT IDC_CHRO_RANGES_FRAGMENT = 4911;
inline constexpr UINT IDC_CHRO_RANGES_ALGORITHM = 4912;
inline constexpr UINT IDC_CHRO_RANGES_DELAY = 4417;
// One below the delay although listed after it, and a different control from
// IDC_CHRO_RANGES_FIXED_SCALE at 4049. Its label is 5022.
inline constexpr UINT IDC_CHRO_RANGES_SCALE = 4416;
inline constexpr UINT IDC_CHRO_RANGES_FILTER_LABEL = 5020;
inline constexpr UINT IDC_CHRO_RANGES_RANGE_LABEL = 5021;
inline constexpr UINT IDC_CHRO_RANGES_SCALE_LABEL = 5022;
inline constexpr UINT IDC_CHRO_PROCESS_SMOOTHING = 4240;
inline constexpr UINT IDC_CHRO_PROCESS_TYPE = 4238;
inline constexpr UINT IDC_CHRO_PROCESS_POINTS = 4239;
inline constexpr UINT IDC_CHRO_PROCESS_BASELINE = 4241;
inline constexpr UINT IDC_CHRO_PROCESS_ORDER = 4420;
// Order and below count up, 4420 and 4421, while their spins count down, 4395 and 4394; tolerance
// is 4375 with spin 4393. Each spin has to be tied to its field by name.
inline constexpr UINT IDC_CHRO_PROCESS_ORDER_SPIN = 4395;
inline constexpr UINT IDC_CHRO_PROCESS_BELOW = 4421;
inline constexpr UINT IDC_CHRO_PROCESS_BELOW_SPIN = 4394;
inline constexpr UINT IDC_CHRO_PROCESS_TOLERANCE = 4375;
inline constexpr UINT IDC_CHRO_PROCESS_TOLERANCE_SPIN = 4393;
inline constexpr UINT IDC_CHRO_PROCESS_FLATTEN = 4773;
inline constexpr UINT IDC_CHRO_PROCESS_OVERLAY = 4774;
inline constexpr UINT IDC_CHRO_PROCESS_REFERENCE = 4909;
inline constexpr UINT IDC_CHRO_PROCESS_USER_TOLERANCE = 4907;
// The labels resume at 5024; 5023 falls inside the span noted above but has no name in this
// header.
inline constexpr UINT IDC_CHRO_PROCESS_TYPE_LABEL = 5024;
inline constexpr UINT IDC_CHRO_PROCESS_POINTS_LABEL = 5025;
inline constexpr UINT IDC_CHRO_PROCESS_ORDER_LABEL = 5026;
inline constexpr UINT IDC_CHRO_PROCESS_BELOW_LABEL = 5027;
inline constexpr UINT IDC_CHRO_PROCESS_TOLERANCE_LABEL = 5028;

// The mass-list option pages (Style, Normalization, Composition; the
// composition page shares the spectrum composition page's ids) and
// "Spectrum List Ranges".  The template and control ids are our choice.
inline constexpr UINT IDD_MASSLIST_STYLE = 4550;
inline constexpr UINT IDD_MASSLIST_NORM = 4551;
inline constexpr UINT IDD_MASSLIST_COMPOSITION = 4552;
inline constexpr UINT IDD_MASSLIST_RANGES = 4553;
// The mass-list controls fill 5870 to 5919 without a gap, in the order of the pages: style,
// normalization, then ranges. A control added in the middle would need a value from outside the
// run, or every later id moves.
inline constexpr UINT IDC_ML_PREVIEW = 5870;
inline constexpr UINT IDC_ML_DISPLAY_GROUP = 5871;
inline constexpr UINT IDC_ML_ALL_PEAKS = 5872;
inline constexpr UINT IDC_ML_TOP_LABEL = 5873;
inline constexpr UINT IDC_ML_TOP = 5874;
inline constexpr UINT IDC_ML_ORDER_GROUP = 5875;
inline constexpr UINT IDC_ML_ORDER_X = 5876;
inline constexpr UINT IDC_ML_ORDER_INTENSITY = 5877;
inline constexpr UINT IDC_ML_DECIMALS = 5878;
inline constexpr UINT IDC_ML_FLAGS = 5879;
inline constexpr UINT IDC_ML_BASELINE = 5880;
inline constexpr UINT IDC_ML_CENTROID = 5881;
inline constexpr UINT IDC_ML_CHARGE = 5882;
inline constexpr UINT IDC_ML_NOISE = 5883;
inline constexpr UINT IDC_ML_RESOLUTION = 5884;
inline constexpr UINT IDC_ML_LABEL_DATA = 5885;
inline constexpr UINT IDC_ML_CHOOSE_ALGORITHM = 5886;
inline constexpr UINT IDC_ML_NORM_SUBSECTION = 5887;
inline constexpr UINT IDC_ML_NORM_RANGE = 5888;
inline constexpr UINT IDC_ML_NORM_SCAN = 5889;
inline constexpr UINT IDC_ML_INTENSITY_RANGE = 5890;
inline constexpr UINT IDC_ML_SIM_PARAMS = 5891;
inline constexpr UINT IDC_ML_RANGES_DETECTOR = 5892;
inline constexpr UINT IDC_ML_RANGES_MASS_LABEL = 5893;
inline constexpr UINT IDC_ML_RANGES_WAVELENGTH_LABEL = 5894;
inline constexpr UINT IDC_ML_RANGES_MASS = 5895;
inline constexpr UINT IDC_ML_RANGES_TIME_LABEL = 5896;
inline constexpr UINT IDC_ML_RANGES_TIME = 5897;
inline constexpr UINT IDC_ML_RANGES_FILTER_LABEL = 5898;
inline constexpr UINT IDC_ML_RANGES_FILTER = 5899;
// Switch and field alternate here: background n is switched by 5900 + 2 * (n - 1) and its range is
// the next id, so background 2 uses 5902 and 5903. The other two spectrum range dialogs keep the
// switches together and the ranges together instead.
inline constexpr UINT IDC_ML_RANGES_BKG1_ON = 5900;
inline constexpr UINT IDC_ML_RANGES_BKG1 = 5901;
inline constexpr UINT IDC_ML_RANGES_BKG2_ON = 5902;
inline constexpr UINT IDC_ML_RANGES_BKG2 = 5903;
inline constexpr UINT IDC_ML_RANGES_SMOOTH_ON = 5904;
inline constexpr UINT IDC_ML_RANGES_SMOOTH_TYPE_LABEL = 5905;
inline constexpr UINT IDC_ML_RANGES_SMOOTH_TYPE = 5906;
inline constexpr UINT IDC_ML_RANGES_POINTS_LABEL = 5907;
inline constexpr UINT IDC_ML_RANGES_POINTS = 5908;
inline constexpr UINT IDC_ML_RANGES_REFINE_ON = 5909;
inline constexpr UINT IDC_ML_RANGES_WINDOW_LABEL = 5910;
inline constexpr UINT IDC_ML_RANGES_WINDOW = 5911;
inline constexpr UINT IDC_ML_RANGES_NOISE_LABEL = 5912;
inline constexpr UINT IDC_ML_RANGES_NOISE = 5913;
inline constexpr UINT IDC_ML_RANGES_USER_TOLERANCE = 5914;
inline constexpr UINT IDC_ML_RANGES_MMU = 5915;
inline constexpr UINT IDC_ML_RANGES_PPM = 5916;
inline constexpr UINT IDC_ML_RANGES_TOLERANCE = 5917;
inline constexpr UINT IDC_ML_RANGES_INCLUDE_REFERENCE = 5918;
// Last of the mass-list run. The values from 5920 up to 6099 have no names in this header, so
// further mass-list controls can continue from here.
inline constexpr UINT IDC_ML_RANGES_DECIMALS = 5919;
