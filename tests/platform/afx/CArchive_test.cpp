// The archive's stored form, checked byte for byte against hand-written
// tables, and its refusal of truncated and forged input.
#include "platform/afx/CArchive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/afx/CArchiveException.h"
#include "platform/afx/CObject.h"
#include "support/ArchiveTesting.h"

namespace {

// Joins the parts in order, so an expected stream can be written as its records one after another.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The terminating NUL is left out, as names in the archive are stored by length.
Bytes Ascii(const char* s) { return Bytes(s, s + std::char_traits<char>::length(s)); }

// A new-class record: tag, schema, name length, name.
Bytes ClassRecord(WORD schema, const char* name) {
  // The length takes two bytes in the record. The high one is fixed at 0 here, so this builds
  // names of up to 255 characters.
  const auto n = static_cast<BYTE>(std::char_traits<char>::length(name));
  return Concat({{0xFF, 0xFF, static_cast<BYTE>(schema), static_cast<BYTE>(schema >> 8), n, 0}, Ascii(name)});
}

}  // namespace

// A leaf with one value; counts the live instances so tests see leaks.
class CTestLeaf : public CObject {
  DECLARE_SERIAL(CTestLeaf)

public:
  CTestLeaf() { ++s_live; }
  explicit CTestLeaf(LONG value) : m_value(value) { ++s_live; }
  ~CTestLeaf() override { --s_live; }
  void Serialize(CArchive& ar) override;

  LONG m_value = 0;
  // Both constructors add one and the destructor takes one away, so an equal count before and
  // after a load shows that no leaf leaked.
  static int s_live;
};

// Owns up to three children (a child held twice is deleted once).
class CTestPair : public CObject {
  DECLARE_SERIAL(CTestPair)

public:
  CTestPair() = default;
  ~CTestPair() override;
  void Serialize(CArchive& ar) override;

  // Any slot may be null, and two slots may hold the same object.
  CObject* m_first = nullptr;
  CObject* m_second = nullptr;
  CObject* m_third = nullptr;
};

// Schema 1, not versionable: two values.
class CTestPoint : public CObject {
  DECLARE_SERIAL(CTestPoint)

public:
  void Serialize(CArchive& ar) override;
  LONG m_x = 0;
  LONG m_y = 0;
};

// Versionable, current schema 3: schema 1 stored one value, 3 adds a name.
class CTestVersioned : public CObject {
  DECLARE_SERIAL(CTestVersioned)

public:
  void Serialize(CArchive& ar) override;
  UINT m_seenSchema = 0;       // what GetObjectSchema gave
  UINT m_secondSchema = 0;     // what a second GetObjectSchema gave
  LONG m_value = 0;
  // Keeps this text when a record older than schema 3 is loaded, which shows that no name was
  // read.
  CString m_name = L"default";
};

// Derives from CTestPoint, to test class checks on loading.
class CTestPoint3 : public CTestPoint {
  DECLARE_SERIAL(CTestPoint3)

public:
  void Serialize(CArchive& ar) override;
  LONG m_z = 0;
};

// Registers each class by name with its schema, which lets the archive create an object from the
// name in a record. Without VERSIONABLE_SCHEMA a record of another schema is refused. With it the
// class receives the stored number and must handle it itself.
IMPLEMENT_SERIAL(CTestLeaf, CObject, 0)
IMPLEMENT_SERIAL(CTestPair, CObject, 0)
IMPLEMENT_SERIAL(CTestPoint, CObject, 1)
IMPLEMENT_SERIAL(CTestVersioned, CObject, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_SERIAL(CTestPoint3, CTestPoint, 1)

int CTestLeaf::s_live = 0;

void CTestLeaf::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_value;
  else
    ar >> m_value;
}

CTestPair::~CTestPair() {
  // Each child is deleted through the first slot that holds it. With one leaf in the first and
  // third slots, the third delete is skipped. Deleting a null slot does nothing.
  delete m_first;
  if (m_second != m_first) delete m_second;
  if (m_third != m_first && m_third != m_second) delete m_third;
}

void CTestPair::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // The archive writes an object in full the first time and a reference after that, so a shared
    // child needs no special care here. Loading must use the same order.
    ar << m_first << m_second << m_third;
  } else {
    ar >> m_first >> m_second >> m_third;
  }
}

void CTestPoint::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_x << m_y;
  else
    ar >> m_x >> m_y;
}

void CTestPoint3::Serialize(CArchive& ar) {
  // The base part comes first in both directions. Swapping it with m_z in only one of them would
  // mix up the values.
  CTestPoint::Serialize(ar);
  if (ar.IsStoring())
    ar << m_z;
  else
    ar >> m_z;
}

void CTestVersioned::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_value << m_name;
    return;
  }
  // The schema has to be kept in a variable, because the archive gives it out once and answers -1
  // from then on.
  m_seenSchema = ar.GetObjectSchema();
  m_secondSchema = ar.GetObjectSchema();
  ar >> m_value;
  // Schemas 1 and 2 carry no name, and reading one would run into the next record. An answer of -1
  // is the largest UINT, so it counts as a form with a name.
  if (m_seenSchema >= 3) ar >> m_name;
}

TEST(CArchive, PrimitivesAreLittleEndian) {
  const Bytes bytes = StoreToBytes([](CArchive& ar) {
    ar << BYTE(0x12) << WORD(0x3456) << DWORD(0x789ABCDE) << LONG(-2) << short(-3) << 'A' << true
       << 1.5f << 2.0 << LONGLONG(-0x0102030405060708) << L'\u00e9';
  });
  // Each value is stored lowest byte first and without padding: WORD 0x3456 gives 56 34, LONG -2
  // gives FE FF FF FF, and 1.5f, whose bits are 3FC00000, gives 00 00 C0 3F. The wide character
  // takes two bytes, whatever the size of wchar_t.
  const Bytes expected = {0x12, 0x56, 0x34, 0xDE, 0xBC, 0x9A, 0x78, 0xFE, 0xFF, 0xFF, 0xFF, 0xFD, 0xFF,
                          0x41, 0x01, 0x00, 0x00, 0xC0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0x40,
                          0xF8, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xE9, 0x00};
  EXPECT_EQ(bytes, expected);
  BYTE b = 0; WORD w = 0; DWORD d = 0; LONG l = 0; short s = 0; char c = 0; bool t = false;
  float f = 0; double g = 0; LONGLONG q = 0; wchar_t wc = 0;
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { ar >> b >> w >> d >> l >> s >> c >> t >> f >> g >> q >> wc; }), 0u);
  EXPECT_EQ(b, 0x12); EXPECT_EQ(w, 0x3456); EXPECT_EQ(d, 0x789ABCDEu); EXPECT_EQ(l, -2); EXPECT_EQ(s, -3);
  EXPECT_EQ(c, 'A'); EXPECT_TRUE(t); EXPECT_EQ(f, 1.5f); EXPECT_EQ(g, 2.0);
  EXPECT_EQ(q, -0x0102030405060708); EXPECT_EQ(wc, L'\u00e9');
}

TEST(CArchive, CountsEscapeAt0xFFFF) {
  struct Case { ULONGLONG count; Bytes bytes; };
  // Counts up to 0xFFFE take two bytes. 0xFFFF is the mark that a 32-bit count follows, so the
  // count 0xFFFF itself needs the long form. 0x12345 becomes FF FF and then 45 23 01 00.
  const Case cases[] = {
      {0, {0x00, 0x00}},
      {0xFFFE, {0xFE, 0xFF}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {0x12345, {0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar.WriteCount(c.count); }), c.bytes) << c.count;
    // A count is only believed when that many bytes follow it.
    const Bytes padded = Concat({c.bytes, Bytes(static_cast<size_t>(c.count), 0)});
    ULONGLONG read = 0;
    // The result is ignored, because the padding stays unread.
    LoadFromBytes(padded, [&](CArchive& ar) { read = ar.ReadCount(); });
    EXPECT_EQ(read, c.count);
  }
}

TEST(CArchive, StringsTakeTheUnicodeFormWithItsLengthPrefix) {
  struct Case { int length; Bytes prefix; };
  // After the mark FF FE FF, a length below 255 takes one byte. FF leads to a 16-bit length, and a
  // further FF FF to a 32-bit one. 65534 already needs the widest form although it would fit in 16
  // bits. 70000 is 0x11170, stored as 70 11 01 00.
  const Case cases[] = {
      {0, {0xFF, 0xFE, 0xFF, 0x00}},
      {1, {0xFF, 0xFE, 0xFF, 0x01}},
      {254, {0xFF, 0xFE, 0xFF, 0xFE}},
      {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
      {65533, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
      {65534, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const auto& c : cases) {
    CString text;
    for (int i = 0; i < c.length; ++i) text += static_cast<wchar_t>(L'a' + i % 26);
    const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << text; });
    // Each letter is one UTF-16 unit of two bytes, and no terminator is stored.
    ASSERT_EQ(bytes.size(), c.prefix.size() + 2u * static_cast<size_t>(c.length)) << c.length;
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())), c.prefix) << c.length;
    if (c.length) {
      EXPECT_EQ(bytes[c.prefix.size()], 'a');
      EXPECT_EQ(bytes[c.prefix.size() + 1], 0);
    }
    CString back;
    EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0u);
    EXPECT_EQ(back, text) << c.length;
  }
}

TEST(CArchive, StringsAreUtf16OnDisk) {
  const CString text(L"\u00b5g \U0001F600");
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << text; });
  // Five UTF-16 units: the character outside the BMP is a surrogate pair.
  const Bytes expected = {0xFF, 0xFE, 0xFF, 0x05, 0xB5, 0x00, 0x67, 0x00, 0x20, 0x00, 0x3D, 0xD8, 0x00, 0xDE};
  EXPECT_EQ(bytes, expected);
  CString back;
  LoadFromBytes(bytes, [&](CArchive& ar) { ar >> back; });
  // Where wchar_t is wider than 16 bits, this holds only if loading joins the surrogate pair into
  // one character again.
  EXPECT_EQ(back, text);
}

TEST(CArchive, LoadsTheNarrowStringForm) {
  struct Case { Bytes bytes; std::wstring text; };
  // Without the FF FE FF mark the first byte is the length itself, or FF for a 16-bit length: FF
  // 00 01 announces 256 characters.
  const Case cases[] = {
      {{0x00}, L""},
      {{0x04, 'a', 'b', 0xE9, 0x80}, L"ab\u00e9\u20ac"},  // ANSI (Windows-1252) bytes
      {Concat({{0xFF, 0x00, 0x01}, Bytes(256, 'x')}), std::wstring(256, L'x')},
  };
  for (const auto& c : cases) {
    // Starts with text, so the empty case shows that loading replaces the old content.
    CString back(L"old");
    EXPECT_EQ(LoadFromBytes(c.bytes, [&](CArchive& ar) { ar >> back; }), 0u);
    EXPECT_EQ(back.str(), c.text);
  }
}

TEST(CArchive, ClassRecordThenBackReference) {
  const Bytes bytes = StoreToBytes([](CArchive& ar) {
    ar.WriteClass(RUNTIME_CLASS(CTestPoint));
    ar.WriteClass(RUNTIME_CLASS(CTestVersioned));
    ar.WriteClass(RUNTIME_CLASS(CTestPoint));
    // Does the same as WriteClass on a storing archive, and reads and checks the class on a
    // loading one.
    ar.SerializeClass(RUNTIME_CLASS(CTestVersioned));
  });
  // The versionable flag is not stored; the references are 0x8000 | index.
  const Bytes expected = Concat({ClassRecord(1, "CTestPoint"), ClassRecord(3, "CTestVersioned"), {0x01, 0x80, 0x02, 0x80}});
  EXPECT_EQ(bytes, expected);
  LoadFromBytes(bytes, [](CArchive& ar) {
    EXPECT_EQ(ar.ReadClass(), RUNTIME_CLASS(CTestPoint));
    EXPECT_EQ(ar.GetObjectSchema(), 1u);
    EXPECT_EQ(ar.ReadClass(RUNTIME_CLASS(CTestVersioned)), RUNTIME_CLASS(CTestVersioned));
    UINT schema = 0;
    // Asking for a base class accepts a derived one. The schema is handed back through the pointer
    // this time, not through GetObjectSchema.
    EXPECT_EQ(ar.ReadClass(RUNTIME_CLASS(CObject), &schema), RUNTIME_CLASS(CTestPoint));
    EXPECT_EQ(schema, 1u);
    ar.SerializeClass(RUNTIME_CLASS(CTestVersioned));
    EXPECT_EQ(ar.GetObjectSchema(), 3u);
    // The line before has taken the schema, so nothing is left to hand out.
    EXPECT_EQ(ar.GetObjectSchema(), static_cast<UINT>(-1));
  });
}

TEST(CArchive, ObjectGraphWithSharedObjectAndNull) {
  auto* leaf = new CTestLeaf(0x11223344);
  CTestPair pair;
  pair.m_first = leaf;
  // The same leaf sits in two slots. The pair owns it and deletes it once at the end of the test.
  pair.m_second = leaf;
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << &pair; });
  // Pair class 1, pair 2, leaf class 3, leaf 4; then the reference to 4 and the null tag.
  const Bytes expected = Concat({ClassRecord(0, "CTestPair"), ClassRecord(0, "CTestLeaf"),
                                 {0x44, 0x33, 0x22, 0x11, 0x04, 0x00, 0x00, 0x00}});
  EXPECT_EQ(bytes, expected);

  CTestPair* back = nullptr;
  LoadFromBytes(bytes, [&](CArchive& ar) { ar >> back; });
  ASSERT_NE(back, nullptr);
  auto* first = dynamic_cast<CTestLeaf*>(back->m_first);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_value, 0x11223344);
  // The reference must lead back to the very object loaded before, not to an equal copy.
  EXPECT_EQ(back->m_second, back->m_first);
  EXPECT_EQ(back->m_third, nullptr);
  delete back;
}

TEST(CArchive, IndicesPast0x7FFEUseTheBigTag) {
  // Classes and objects share one numbering, so leaves[i] has index i + 2. leaves[0x7FFC] is
  // 0x7FFE, the last index that fits the short tag, and leaves[0x7FFD] is 0x7FFF, the first that
  // needs the long one.
  std::vector<CTestLeaf> leaves(0x7FFE);  // leaf class 1, leaves 2 .. 0x7FFF
  const Bytes bytes = StoreToBytes([&](CArchive& ar) {
    for (auto& leaf : leaves) ar << &leaf;
    ar << &leaves[0x7FFC] << &leaves[0x7FFD];
    ar.WriteClass(RUNTIME_CLASS(CTestPoint));  // class 0x8000
    ar.WriteClass(RUNTIME_CLASS(CTestPoint));
  });
  // 0x7FFE is stored as FE 7F. 0x7FFF is itself the mark FF 7F for a 32-bit index, which follows
  // it. For a class the top bit of those 32 bits is set, so class 0x8000 becomes 0x80008000.
  const Bytes tail = Concat({{0xFE, 0x7F}, {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00}, ClassRecord(1, "CTestPoint"),
                             {0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80}});
  ASSERT_GT(bytes.size(), tail.size());
  EXPECT_EQ(Bytes(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);

  std::vector<CTestLeaf*> loaded;
  LoadFromBytes(bytes, [&](CArchive& ar) {
    // The two extra reads meet the references written after the leaves.
    for (size_t i = 0; i < leaves.size() + 2; ++i) {
      CTestLeaf* p = nullptr;
      ar >> p;
      loaded.push_back(p);
    }
    EXPECT_EQ(ar.ReadClass(), RUNTIME_CLASS(CTestPoint));
    EXPECT_EQ(ar.ReadClass(), RUNTIME_CLASS(CTestPoint));
  });
  EXPECT_EQ(loaded[leaves.size()], loaded[0x7FFC]);
  EXPECT_EQ(loaded[leaves.size() + 1], loaded[0x7FFD]);
  // Stops before the last two entries, which point to leaves already in the list and would be
  // deleted twice.
  for (size_t i = 0; i < leaves.size(); ++i) delete loaded[i];
}

TEST(CArchive, VersionableSchemaIsHandedOutOnce) {
  // A schema-1 record of a class now at schema 3: one value, no name.
  const Bytes bytes = Concat({ClassRecord(1, "CTestVersioned"), {0x07, 0x00, 0x00, 0x00}});
  CTestVersioned* back = nullptr;
  // All bytes are used up: the four of the value and none for a name.
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0u);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->m_seenSchema, 1u);
  EXPECT_EQ(back->m_secondSchema, static_cast<UINT>(-1));
  EXPECT_EQ(back->m_value, 7);
  EXPECT_EQ(back->m_name, L"default");
  delete back;
}

TEST(CArchive, SerializeUnderAForcedSchema) {
  // A part stored without its own class record, read as schema 1.
  const Bytes bytes = {0x09, 0x00, 0x00, 0x00};
  CTestVersioned part;
  LoadFromBytes(bytes, [&](CArchive& ar) {
    // Takes the place of the class record that normally supplies the schema. It has to come before
    // Serialize, which asks for it first.
    ar.SetObjectSchema(1);
    part.Serialize(ar);
  });
  EXPECT_EQ(part.m_seenSchema, 1u);
  EXPECT_EQ(part.m_value, 9);
}

TEST(CArchive, RefusesBadRecords) {
  struct Case { const char* what; Bytes bytes; int cause; };
  // The two coordinates of a CTestPoint, 1 and 2, as they follow its class record.
  const Bytes point = {1, 0, 0, 0, 2, 0, 0, 0};
  // Cases that start with a good point fail on the second read, the others on the first. The name
  // with a NUL has its full ten characters, so it must be refused for its content and not for its
  // length.
  const Case cases[] = {
      {"wrong schema of a class that is not versionable", Concat({ClassRecord(2, "CTestPoint"), point}),
       CArchiveException::badSchema},
      {"unknown class", Concat({ClassRecord(1, "CNoSuchClass"), point}), CArchiveException::badClass},
      {"class of no stored form", Concat({ClassRecord(0, "CException"), point}), CArchiveException::badClass},
      {"name with a NUL", Concat({{0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00}, Ascii("CTest"), {0}, Ascii("oint"), point}), CArchiveException::badClass},
      {"empty name", {0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00}, CArchiveException::badClass},
      {"name too long", Concat({{0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00}, Bytes(64, 'C')}), CArchiveException::badClass},
      {"not the class asked for", Concat({ClassRecord(0, "CTestLeaf"), {0, 0, 0, 0}}), CArchiveException::badClass},
      {"class reference never stored", {0x05, 0x80}, CArchiveException::badIndex},
      {"object reference never stored", {0x03, 0x00}, CArchiveException::badIndex},
      // One class and one object loaded (entries 1 and 2): references to
      // the entry after them, just past the end.
      {"class reference one past the end", Concat({ClassRecord(1, "CTestPoint"), point, {0x03, 0x80}}),
       CArchiveException::badIndex},
      {"object reference one past the end", Concat({ClassRecord(1, "CTestPoint"), point, {0x03, 0x00}}),
       CArchiveException::badIndex},
      {"class reference to an object", Concat({ClassRecord(1, "CTestPoint"), point, {0x02, 0x80}}),
       CArchiveException::badIndex},
      {"object reference to a class", Concat({ClassRecord(1, "CTestPoint"), point, {0x01, 0x00}}),
       CArchiveException::badIndex},
  };
  for (const auto& c : cases) {
    const int cause = CauseOf<CArchiveException>([&] {
      LoadFromBytes(c.bytes, [](CArchive& ar) {
        CTestPoint* p = nullptr;
        ar >> p;
        delete p;
        // Reads again to reach the record after a good first point. If this throws, the delete
        // below is skipped, so the point already deleted is not deleted again.
        ar >> p;
        delete p;
      });
    });
    EXPECT_EQ(cause, c.cause) << c.what;
  }
}

TEST(CArchive, DerivedClassLoadsThroughItsBase) {
  CTestPoint3 p;
  p.m_x = 1;
  p.m_z = 3;
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << &p; });
  CTestPoint* back = nullptr;
  LoadFromBytes(bytes, [&](CArchive& ar) { ar >> back; });
  // The kind is checked before the static_cast, which relies on the object really being a
  // CTestPoint3.
  ASSERT_TRUE(back && back->IsKindOf(RUNTIME_CLASS(CTestPoint3)));
  EXPECT_EQ(static_cast<CTestPoint3*>(back)->m_z, 3);
  delete back;
}

TEST(CArchive, EveryTruncationRaisesEndOfFileAndLeavesNothingBehind) {
  CTestPair pair;
  pair.m_first = new CTestLeaf(1);
  auto* inner = new CTestPair;
  inner->m_first = new CTestLeaf(2);
  pair.m_second = inner;
  // Sharing a leaf puts a back reference into the stream, so some of the cuts fall on it as well.
  pair.m_third = pair.m_first;
  const Bytes full = StoreToBytes([&](CArchive& ar) {
    ar << &pair << CString(L"tail");
  });
  // The two leaves of the stored graph are still alive, so the count is compared with this value
  // and not with zero.
  const int liveBefore = CTestLeaf::s_live;
  // Tries every length from the empty stream up to one byte short of the whole.
  for (size_t n = 0; n < full.size(); ++n) {
    const Bytes cut(full.begin(), full.begin() + static_cast<long>(n));
    const int cause = CauseOf<CArchiveException>([&] {
      LoadFromBytes(cut, [](CArchive& ar) {
        CTestPair* p = nullptr;
        CString s;
        ar >> p;
        // Takes ownership before the string is read, so a cut inside the string still frees the
        // pair. A cut inside the pair throws before this line, and then the count holds only if
        // loading itself releases what it had built.
        std::unique_ptr<CTestPair> owner(p);
        ar >> s;
      });
    });
    EXPECT_EQ(cause, CArchiveException::endOfFile) << "cut at " << n;
    EXPECT_EQ(CTestLeaf::s_live, liveBefore) << "cut at " << n;
  }
}

TEST(CArchive, ForgedCountsAndLengthsAreRefusedBeforeAllocating) {
  struct Case { const char* what; Bytes bytes; bool string; };
  // Each length claims more than the bytes that follow it. The first count is 0x7FFFFFFF with
  // three bytes behind it, and the short unicode string announces two units but holds one. The
  // 64-bit forms follow a 32-bit field that is all FF.
  const Case cases[] = {
      {"count", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3}, false},
      {"64-bit count", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 1}, false},
      {"unicode length", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}, true},
      {"unicode length, one unit short", {0xFF, 0xFE, 0xFF, 0x02, 'a', 0}, true},
      {"narrow length", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, true},
  };
  for (const auto& c : cases) {
    const int cause = CauseOf<CArchiveException>([&] {
      LoadFromBytes(c.bytes, [&](CArchive& ar) {
        if (c.string) {
          CString s;
          ar >> s;
        } else {
          ar.ReadCount();
        }
      });
    });
    // The cause is the same as for a stream that was cut off, since in both cases the bytes asked
    // for are not there.
    EXPECT_EQ(cause, CArchiveException::endOfFile) << c.what;
  }
}

// An archive works in one direction only. Storing to a loading one is refused as readOnly, and
// loading from a storing one as writeOnly.
TEST(CArchive, WrongDirectionIsRefused) {
  EXPECT_EQ(CauseOf<CArchiveException>([] { LoadFromBytes({1, 2}, [](CArchive& ar) { ar << BYTE(1); }); }),
            CArchiveException::readOnly);
  EXPECT_EQ(CauseOf<CArchiveException>([] {
              StoreToBytes([](CArchive& ar) {
                BYTE b;
                ar >> b;
              });
            }),
            CArchiveException::writeOnly);
}
