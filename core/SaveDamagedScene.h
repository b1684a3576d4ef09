#pragma once
// The scene shown instead of the logo when the save could not be read at start-up.
class Runtime;
void BuildSaveDamagedScene(Runtime& rt);
