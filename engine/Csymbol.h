// Csymbol: the small symbols the engine puts at single points (symbol traces,
// marker lists, the pick cursor), drawn centred on a pixel with the device
// context's current pen.
#pragma once

class CDC;

class Csymbol {
public:
  enum SymbolType {
    asterisk = 0,
    openSquare = 1,
    filledSquare = 2,  // filled with the colour of the current pen
    circle = 3,
    plus = 4,
    diamond = 5,
    cross = 6,
    hash = 7,
    triangle = 8,
    none = 10,  // any type above 8 draws nothing
  };

  explicit Csymbol(SymbolType type = none) : m_Type(type) {}
  void SetType(SymbolType type) { m_Type = type; }
  SymbolType GetType() const { return m_Type; }

  // One symbol of the held type centred at (x, y), `size` pixels across.
  void Draw(CDC* dc, int x, int y, int size) const;

private:
  SymbolType m_Type;
};
