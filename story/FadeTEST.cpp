/*
 * Pushes Value to the image on each update, so edits show immediately.
 */
#include "story/FadeTEST.h"

#include "platform/Image.h"

void FadeTEST::Update() {
  if (test_image) test_image->SetFloat("_Amount", Value);
}
