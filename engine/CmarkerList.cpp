#include "engine/CmarkerList.h"

#include <new>

#include "engine/CMarker.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CmarkerList, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// Copies of every record from `first` on, linked in the same order; null
// when no memory could be had (nothing is left allocated then).
CMarker* CopyChain(const CMarker* first, CMarker** last) {
  CMarker* head = nullptr;
  CMarker** link = &head;
  *last = nullptr;
  for (const CMarker* m = first; m; m = m->next) {
    CMarker* copy = new (std::nothrow) CMarker(*m);
    if (!copy) {
      while (head) {
        CMarker* next = head->next;
        delete head;
        head = next;
      }
      return nullptr;
    }
    copy->next = nullptr;
    *link = copy;
    link = &copy->next;
    *last = copy;
  }
  return head;
}

void DeleteChain(CMarker* m) {
  while (m) {
    CMarker* next = m->next;
    delete m;
    m = next;
  }
}

}  // namespace

CmarkerList::CmarkerList(const CmarkerList& other) : CObject(other) {
  CMarker* last = nullptr;
  m_pFirst = CopyChain(other.m_pFirst, &last);
}

CmarkerList::~CmarkerList() { Clear(); }

int CmarkerList::Add(Style style, int layer, double y1, double y2, double x1, double x2, int traceNumber,
                     int outline, int fill, COLORREF pen, COLORREF fillColour, Csymbol::SymbolType symbol,
                     int dropLines, double base1, double base2, eFillDirection direction) {
  CMarker* m = new (std::nothrow) CMarker;
  if (!m) return 1;
  m->style = style;
  m->layer = layer;
  m->outline = outline;
  m->fill = fill;
  m->dropLines = dropLines;
  m->penColour = pen;
  m->fillColour = fillColour;
  m->y1 = y1;
  m->y2 = y2;
  m->x1 = x1;
  m->x2 = x2;
  m->base1 = base1;
  m->base2 = base2;
  m->symbol = symbol;
  m->traceNumber = traceNumber;
  m->fillDirection = direction;
  m->next = m_pFirst;
  m_pFirst = m;
  return 0;
}

int CmarkerList::Add(const CmarkerList& other) {
  // Copies all first, so that a failure adds nothing; each copy then goes to
  // the head in turn, which reverses their order.
  CMarker* last = nullptr;
  CMarker* copies = CopyChain(other.m_pFirst, &last);
  if (other.m_pFirst && !copies) return 1;
  while (copies) {
    CMarker* next = copies->next;
    copies->next = m_pFirst;
    m_pFirst = copies;
    copies = next;
  }
  return 0;
}

void CmarkerList::Clear() {
  DeleteChain(m_pFirst);
  m_pFirst = nullptr;
}

template <class Pred>
int CmarkerList::RemoveIf(Pred pred, bool firstOnly) {
  int removed = 0;
  for (CMarker** link = &m_pFirst; *link;) {
    CMarker* m = *link;
    if (!pred(*m)) {
      link = &m->next;
      continue;
    }
    *link = m->next;
    delete m;
    removed = 1;
    if (firstOnly) break;
  }
  return removed;
}

int CmarkerList::Remove(double a, double b, int traceNumber) {
  return RemoveIf([&](const CMarker& m) {
    return (traceNumber < 0 || m.traceNumber == traceNumber) && a <= m.x1 && m.x1 <= b && a <= m.x2 && m.x2 <= b;
  });
}

int CmarkerList::Remove(Csymbol::SymbolType symbol) {
  return RemoveIf([&](const CMarker& m) { return m.symbol == symbol; });
}

int CmarkerList::RemoveInTrace(Csymbol::SymbolType symbol, int traceNumber) {
  return RemoveIf([&](const CMarker& m) {
    return m.symbol == symbol && (traceNumber < 0 || m.traceNumber == traceNumber);
  });
}

int CmarkerList::Remove(const CMarker& marker) {
  return RemoveIf(
      [&](const CMarker& m) {
        return m.y1 == marker.y1 && m.y2 == marker.y2 && m.x1 == marker.x1 && m.x2 == marker.x2;
      },
      true);
}

int CmarkerList::ReName(int from, int to) {
  int changed = 0;
  for (CMarker* m = m_pFirst; m; m = m->next) {
    if (m->traceNumber != from) continue;
    m->traceNumber = to;
    changed = 1;
  }
  return changed;
}

void CmarkerList::SwapMarkers(int a, int b) {
  // One pass, so that markers of every trace (-1) are not caught up in the
  // exchange.
  for (CMarker* m = m_pFirst; m; m = m->next) {
    if (m->traceNumber == a)
      m->traceNumber = b;
    else if (m->traceNumber == b)
      m->traceNumber = a;
  }
}

namespace {

// The stored record: 128 bytes, little-endian, written field by field.
constexpr UINT kReservedTail = 32;

void StoreMarker(CArchive& ar, const CMarker& m, DWORD more) {
  const BYTE zeros[kReservedTail] = {};
  ar << more << LONG{m.style} << LONG{m.layer} << LONG{m.outline} << LONG{m.fill} << LONG{m.dropLines};
  ar << DWORD{m.penColour} << DWORD{m.fillColour};
  ar << m.y1 << m.y2 << m.x1 << m.x2 << m.base1 << m.base2;
  ar << LONG{static_cast<LONG>(m.symbol)} << LONG{m.traceNumber} << LONG{m.fillDirection} << LONG{0};
  ar.Write(zeros, kReservedTail);
}

// Reads one record into m; returns its more-follows word.
DWORD LoadMarker(CArchive& ar, CMarker& m, bool withFillDirection) {
  DWORD more = 0;
  LONG style = 0, symbol = 0, direction = 0, reserved = 0;
  BYTE tail[kReservedTail];
  ar >> more >> style >> m.layer >> m.outline >> m.fill >> m.dropLines;
  ar >> m.penColour >> m.fillColour;
  ar >> m.y1 >> m.y2 >> m.x1 >> m.x2 >> m.base1 >> m.base2;
  ar >> symbol >> m.traceNumber >> direction >> reserved;
  ar.Read(tail, kReservedTail);
  m.style = static_cast<CmarkerList::Style>(style);
  // Symbols beyond what the type can hold draw nothing either way.
  m.symbol = symbol >= 0 && symbol <= 15 ? static_cast<Csymbol::SymbolType>(symbol) : Csymbol::none;
  m.fillDirection = withFillDirection ? static_cast<eFillDirection>(direction) : eFillAbove;
  return more;
}

}  // namespace

void CmarkerList::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << BYTE{m_pFirst ? BYTE{0} : BYTE{1}};
    for (const CMarker* m = m_pFirst; m; m = m->next) StoreMarker(ar, *m, m->next ? 1u : 0u);
    return;
  }
  const UINT schema = ar.GetObjectSchema();
  const bool withFillDirection = schema != static_cast<UINT>(-1) && schema >= 1;
  BYTE empty = 0;
  ar >> empty;
  // Loads into a list of its own, so that a truncated archive leaves this
  // one unchanged and nothing leaks.
  CmarkerList loaded;
  CMarker** link = &loaded.m_pFirst;
  for (DWORD more = empty ? 0u : 1u; more != 0;) {
    *link = new CMarker;
    more = LoadMarker(ar, **link, withFillDirection);
    link = &(*link)->next;
  }
  Clear();
  m_pFirst = loaded.m_pFirst;
  loaded.m_pFirst = nullptr;
}
