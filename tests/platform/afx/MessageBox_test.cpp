/*
 * Checks how message boxes are routed and answered without a screen. AfxMessageBox builds a
 * request and hands it to the current sink, whose return value becomes the answer. A recorder acts
 * as that sink while it lives, keeps the requests and answers from its script, then with the
 * default button. The sink is shared by the whole process, so a test that sets one must put the
 * old one back.
 */
#include "platform/afx/MessageBox.h"

#include <gtest/gtest.h>

#include "platform/afx/MessageBoxRecorder.h"

namespace {

TEST(MessageBox, RecorderKeepsEachBoxAndAnswersFromItsScript) {
  CMessageBoxRecorder recorder;
  recorder.Script({IDNO});
  EXPECT_EQ(AfxMessageBox(L"Save changes?", MB_YESNOCANCEL | MB_ICONQUESTION, 12), IDNO);
  EXPECT_EQ(AfxMessageBox(L"Cannot make scroll bar!"), IDOK) << "script used up: default button";
  ASSERT_EQ(recorder.Boxes().size(), 2u);
  const MessageBoxRequest& first = recorder.Boxes()[0];
  EXPECT_EQ(first.caption, L"kstrl");
  EXPECT_EQ(first.text, L"Save changes?");
  EXPECT_EQ(first.type, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(first.helpId, 12u);
  EXPECT_EQ(recorder.Boxes()[1].type, MB_OK);
}

TEST(MessageBox, TextFromTheStringTable) {
  CMessageBoxRecorder recorder;
  AfxMessageBox(4749u);
  AfxMessageBox(4749u, MB_OK, 0);
  AfxMessageBox(999999u);
  ASSERT_EQ(recorder.Boxes().size(), 3u);
  EXPECT_EQ(recorder.Boxes()[0].text, L"Cannot open raw file %s.");
  EXPECT_EQ(recorder.Boxes()[0].helpId, 4749u) << "help id -1 means the prompt id";
  EXPECT_EQ(recorder.Boxes()[1].helpId, 0u);
  EXPECT_EQ(recorder.Boxes()[2].text, L"") << "an id the table lacks shows an empty text";
}

TEST(MessageBox, DefaultAnswerIsTheDefaultButton) {
  struct Case {
    UINT type;
    int answer;
  } cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_YESNO | MB_DEFBUTTON3, IDYES},         // no third button: the first
      {MB_YESNO | MB_HELP | MB_DEFBUTTON3, IDYES},  // Help does not close the box
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE},
      {MB_RETRYCANCEL, IDRETRY},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageBoxDefaultAnswer(c.type), c.answer) << std::hex << c.type;
}

TEST(MessageBox, DefaultSinkWritesToStandardErrorAndAnswersTheDefault) {
  // Capturing must begin before the call, since the default sink writes during it.
  testing::internal::CaptureStderr();
  const int answer = AfxMessageBox(L"You can't add a PDA spectrum to a mass spectrum.", MB_OKCANCEL | MB_DEFBUTTON2);
  const std::string written = testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_NE(written.find("You can't add a PDA spectrum to a mass spectrum."), std::string::npos);
  EXPECT_NE(written.find("[OK Cancel]"), std::string::npos);
}

TEST(MessageBox, RecorderRestoresThePreviousSink) {
  int outer = 0;
  const MessageBoxSink previous = AfxSetMessageBoxSink([&](const MessageBoxRequest&) { return ++outer, IDABORT; });
  {
    // While the recorder lives, "inner" goes to it and outer stays 0; its destructor brings the
    // counting sink back.
    CMessageBoxRecorder recorder;
    AfxMessageBox(L"inner");
  }
  EXPECT_EQ(AfxMessageBox(L"outer"), IDABORT);
  EXPECT_EQ(outer, 1);
  // The counting sink refers to the local variable outer, so it must not stay installed after the
  // test returns.
  AfxSetMessageBoxSink(previous);
}

}  // namespace
