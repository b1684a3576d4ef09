#pragma once
class Runtime;
// "Work": the shop floor, its guests and shopkeeper, the work page around it.
void BuildWorkScene(Runtime& rt);
