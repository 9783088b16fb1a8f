// Renders a demo page on every back end: the screen (PNG), the printer
// (PDF, the pixel layout scaled whole onto an A4 landscape page) and a recording
// exported as SVG.
#pragma once

#include <string>

#include "host/DemoPages.h"

// Writes DIR/NAME.png, .pdf and .svg; false (with a message on stderr) when
// one of them could not be written.
bool RenderDemoPage(const DemoPage& page, const std::string& directory);
