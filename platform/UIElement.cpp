/*
 * Looks the RectTransform up on the owning object at every call; nothing is cached.
 */
#include "platform/UIElement.h"

#include "platform/GameObject.h"

RectTransform* UIElement::rect() const { return gameObject()->GetComponent<RectTransform>(); }
