#pragma once
class Runtime;
// "Story" (build index 2) and the all-routes story scene (build index 5).
void BuildStoryScene(Runtime& rt);
void BuildAllStoryScene(Runtime& rt);
