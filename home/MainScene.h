#pragma once
class Runtime;
// "Main": the home page.
void BuildMainScene(Runtime& rt);
