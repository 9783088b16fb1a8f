// RawFillHeading: fills a heading block with a raw file's identification (a
// short form of its name, its date, the sample name and the comment lines),
// for the host to place above whatever it draws or prints for that file.
#pragma once

class CRawfile;
class CtextBlock;

// Replaces the block's messages by the file's heading and underlines the
// block. The file must be open; without one the block is only emptied.
void RawFillHeading(CtextBlock& block, CRawfile* file);
