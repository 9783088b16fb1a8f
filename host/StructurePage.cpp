// The structure page: two structure pages side by side, caffeine (rings with
// double bonds, nitrogen, oxygen and methyl labels) and phenol (a ring circle
// and a hydroxyl), each record built in code.
#include <cstring>
#include <initializer_list>
#include <memory>

#include "charts/CStructureDisplay.h"
#include "host/DemoPages.h"
#include "platform/afx/CDC.h"

namespace {

// Bonds name atoms by their position in the list, so inserting or reordering atoms means
// renumbering the bonds.
struct Atom {
  int x, y;
  const char* label;  // null for a plain carbon
};

// In the records below, type 1 marks double bonds and 0 the others.
struct Bond {
  int from, to, type;
};

// Flattens atoms and bonds into the record's parallel arrays. The lists must fit those arrays, and
// each bond must name existing atoms.
std::unique_ptr<tagNISTMS_STDATA> Build(std::initializer_list<Atom> atoms, std::initializer_list<Bond> bonds) {
  auto record = std::make_unique<tagNISTMS_STDATA>();
  std::memset(record.get(), 0, sizeof(tagNISTMS_STDATA));
  const Atom* a = atoms.begin();
  int i = 0;
  for (const Bond& b : bonds) {
    // Each bond stores both its ends, so shared atoms repeat: bond 2 fills points 4 and 5 and
    // bondType[2], and caffeine's 15 bonds make 30 points.
    record->x[i] = a[b.from].x;
    record->y[i] = a[b.from].y;
    record->x[i + 1] = a[b.to].x;
    record->y[i + 1] = a[b.to].y;
    record->bondType[i / 2] = static_cast<signed char>(b.type);
    i += 2;
  }
  record->nBondEnds = i;
  record->nPoints = i;
  int k = 0;
  for (const Atom& atom : atoms) {
    // Labels are counted by k, not by atom, so plain carbons leave no gaps.
    if (!atom.label) continue;
    record->labelX[k] = atom.x;
    record->labelY[k] = atom.y;
    // Copying one byte less than the field holds keeps the zero from memset as terminator, even
    // for a label that is too long.
    std::strncpy(record->labelText[k], atom.label, tagNISTMS_STDATA::kLabelBytes - 1);
    ++k;
  }
  record->nLabels = k;
  return record;
}

std::unique_ptr<tagNISTMS_STDATA> Caffeine() {
  return Build(
      {
          {-35, -20, "N"}, {-35, 20, nullptr}, {0, 40, "N"}, {35, 20, nullptr}, {35, -20, nullptr},
          {0, -40, nullptr}, {73, -32, "N"}, {97, 0, nullptr}, {73, 32, "N"}, {0, -80, "O"},
          {-70, 40, "O"}, {-70, -40, "CH3"}, {0, 80, "CH3"}, {85, -70, "CH3"},
      },
      {
          {0, 1, 0}, {1, 2, 0}, {2, 3, 0}, {3, 4, 1}, {4, 5, 0}, {5, 0, 0}, {4, 6, 0}, {6, 7, 0},
          {7, 8, 1}, {8, 3, 0}, {5, 9, 1}, {1, 10, 1}, {0, 11, 0}, {2, 12, 0}, {6, 13, 0},
      });
}

std::unique_ptr<tagNISTMS_STDATA> Phenol() {
  // The ring bonds are all type 0 because the circle, centred on the ring at 0, 0, stands for the
  // double bonds.
  auto record = Build(
      {
          {0, -16, nullptr}, {14, -8, nullptr}, {14, 8, nullptr}, {0, 16, nullptr},
          {-14, 8, nullptr}, {-14, -8, nullptr}, {0, -32, "OH"},
      },
      {{0, 1, 0}, {1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 5, 0}, {5, 0, 0}, {0, 6, 0}});
  record->nCircles = 1;
  record->circleX[0] = 0;
  record->circleY[0] = 0;
  return record;
}

// The record stays owned by the caller, which keeps it alive until the drawing is done.
void DrawOne(CDC& dc, tagNISTMS_STDATA* record, const RECT& rect, const wchar_t* name, const wchar_t* formula) {
  CStructureDisplay display;
  display.AddTitle(CString(name));
  display.AddTitle(CString(formula));
  display.SetStructure(record);
  display.SetRect(rect);
  display.Draw(&dc);
}

}  // namespace

void DrawStructurePage(CDC& dc) {
  const auto caffeine = Caffeine();
  const auto phenol = Phenol();
  DrawOne(dc, caffeine.get(), RECT{10, 10, 395, 490}, L"Caffeine", L"C8H10N4O2");
  DrawOne(dc, phenol.get(), RECT{405, 10, 790, 490}, L"Phenol", L"C6H6O");
}
