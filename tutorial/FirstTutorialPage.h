#pragma once
// Builds the first-run tutorial's overlay under the given parent (a child of the persistent object):
// the step panel (picture, 阿星's words, next button) over a dim layer, the money-wait banner that
// lets touches through to the shop, and the two buttons laid over the scenes' work and home buttons.
class GameObject;
class FirstTutorialControl;

namespace FirstTutorialPage {
FirstTutorialControl* Build(GameObject* parent);
}
