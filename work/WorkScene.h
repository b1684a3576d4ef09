#pragma once
class Runtime;
// "Work": the shop floor.
void BuildWorkScene(Runtime& rt);
