// CStructureDisplay: the page of a chemical structure diagram (such as the
// compound a library search found): a heading of title lines above the
// structure graph, laid out in a tile and framed by a border.  The host
// creates it, hands it the structure record, sets the rectangle and draws it.
#pragma once

#include "charts/CStructureGraph.h"
#include "engine/Cborder.h"
#include "engine/CfontAttributes.h"
#include "engine/CtextBlock.h"
#include "engine/Ctile.h"
#include "module/LabelStrings.h"
#include "platform/afx/CString.h"
#include "platform/afx/CStringArray.h"

class CStructureDisplay : public CdrawnRect, public CStructureDisplayFontName {
public:
  // Face names hold at most this many characters.
  static constexpr int kMaxFaceLength = 31;
  // Font height bounds of every structure page, as fractions of the
  // device's logical inch; read from the registry by the first page.
  static double m_dMinFontSize;
  static double m_dMaxFontSize;

  CStructureDisplay();
  CStructureDisplay(const CStructureDisplay&) = delete;
  CStructureDisplay& operator=(const CStructureDisplay&) = delete;
  ~CStructureDisplay() override = default;

  // The record to draw; not owned, and rescaled by every drawing.
  void SetStructure(tagNISTMS_STDATA* structure) { m_Graph.SetStructure(structure); }
  void AddTitle(const CString& title) { m_Titles.Add(title); }
  void ClearTitles() { m_Titles.RemoveAll(); }
  // The face and size bounds of this page and of every page built later;
  // the registry is not written.
  void SetFontAttributes(const CString& face, double minSize, double maxSize);

  CStructureGraph& Graph() { return m_Graph; }
  CfontAttributes& Font() { return m_Font; }
  const CStringArray& Titles() const { return m_Titles; }

  // Fills the block with the titles, one a line, centred in black; 0 by 0
  // without titles.
  virtual void Heading(CtextBlock& block);
  using CdrawnRect::Draw;
  void Draw(CDC* dc) override;

private:
  // Gives the font the face, cut to kMaxFaceLength characters.
  void UseFace(const CString& face);

  CStructureGraph m_Graph;
  CfontAttributes m_Font;
  Ctile m_Tile;
  CtextBlock m_Heading;
  Cborder m_Border;
  CStringArray m_Titles;
};
