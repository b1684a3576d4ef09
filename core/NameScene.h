#pragma once
class Runtime;
// "Name": the first-run name entry.
void BuildNameScene(Runtime& rt);
