// A test fixture that gives each test an empty, in-memory registry.
#pragma once

#include <gtest/gtest.h>

#include "platform/win32/RegistryStore.h"

class RegistrySandbox : public ::testing::Test {
protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  static win32::RegistryStore& Store() { return win32::RegistryStore::Instance(); }

private:
  static void Reset() {
    Store().DisablePersistence();
    Store().Clear();
  }
};
