// A test fixture for pages that read their font from the registry (current
// user, key "Global") once per process: each test starts with an empty
// registry and the owner's settings not read.
#pragma once

#include <optional>

#include "support/RegistrySandbox.h"

template <class Owner>
class FontRegistrySandbox : public RegistrySandbox {
protected:
  void SetUp() override {
    RegistrySandbox::SetUp();
    Forget();
  }
  void TearDown() override {
    Forget();
    RegistrySandbox::TearDown();
  }
  static void Forget() {
    Owner::m_bRegistryParmsReadOnce = 0;
    Owner::m_sFontName.Empty();
  }
  std::optional<win32::RegValue> Value(const wchar_t* name) {
    return Store().GetValue(win32::RegRoot::CurrentUser, L"Global", name);
  }
  void Set(const wchar_t* name, win32::RegValue value) {
    Store().SetValue(win32::RegRoot::CurrentUser, L"Global", name, value);
  }
};
