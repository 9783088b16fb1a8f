// CDeltaSpec: the page of a difference spectrum (a measured spectrum less a
// library entry): a heading with a title above the stick plot of the
// difference, framed by a border.  The host creates it, gives the embedded
// graph its mass range and values, sets the rectangle and draws it.
#pragma once

#include "charts/CDeltaSpecGraph.h"
#include "engine/Cborder.h"
#include "engine/CfontAttributes.h"
#include "engine/CtextBlock.h"
#include "engine/Ctile.h"
#include "module/LabelStrings.h"
#include "platform/afx/CString.h"

class CDeltaSpec : public CdrawnRect, public CDeltaSpecFontName {
public:
  // Font height bounds of every difference spectrum, as fractions of the
  // device's logical inch; read from the registry by the first object.
  static double m_dMinFontSize;
  static double m_dMaxFontSize;

  CDeltaSpec();
  CDeltaSpec(const CDeltaSpec&) = delete;
  CDeltaSpec& operator=(const CDeltaSpec&) = delete;
  ~CDeltaSpec() override = default;

  // The face and size bounds of this page and of every page built later;
  // the registry is not written.
  void SetFontAttributes(const CString& face, double minSize, double maxSize);
  // lines below 1 leave the heading empty.
  void SetTitle(const CString& text, int lines);
  void SetMaxIntensity(int maximum) { m_Graph.SetMaxIntensity(maximum); }

  // The graph the host gives the mass range and the values.
  CDeltaSpecGraph& Graph() { return m_Graph; }
  const CString& GetTitle() const { return m_sTitle; }
  CfontAttributes& Font() { return m_Font; }

  // Fills the block with the title, centred in black on its first line.
  virtual void Heading(CtextBlock& block);
  using CdrawnRect::Draw;
  void Draw(CDC* dc) override;

private:
  // Reads the face and the size bounds from the registry, writing back the
  // defaults of missing or unreasonable values.
  static void ReadRegistryFont();

  CDeltaSpecGraph m_Graph;
  CfontAttributes m_Font;
  Ctile m_Tile;
  CtextBlock m_Heading;
  Cborder m_Border;
  CString m_sTitle;
  int m_nTitleLines = 1;
};
