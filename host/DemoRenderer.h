// Renders a demo page on every back end: the screen (PNG), the printer
// (PDF, the 96-dpi layout scaled to the printer's 600 dpi) and a recording
// exported as SVG.
#pragma once

#include <string>

#include "host/DemoPages.h"

// Writes DIR/NAME.png, .pdf and .svg; false (with a message on stderr) when
// one of them could not be written.
bool RenderDemoPage(const DemoPage& page, const std::string& directory);
