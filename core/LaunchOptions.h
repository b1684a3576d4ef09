#pragma once
// Switches the command line hands to the scenes: test funds and a store reset at start-up.
struct LaunchOptions {
  bool isTest = false;
  bool isReset = false;
  static LaunchOptions& Get() {
    static LaunchOptions o;
    return o;
  }
};
