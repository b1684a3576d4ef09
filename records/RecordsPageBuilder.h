#pragma once
// The records page of the home scene (RecordsPageControl), opened by Records_Button and closed by
// Records_Close.
class GameObject;
class RecordsPageControl;

namespace RecordsPageBuilder {
// Builds the page (hidden) under the canvas.
RecordsPageControl* Build(GameObject* canvas);
}  // namespace RecordsPageBuilder
