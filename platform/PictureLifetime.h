#pragma once
// Tells the resource store which pictures are on screen (held by an active, enabled picture
// component), so pictures that are not let go of their pixels (ResourceStore::LetGoOffScreen).
// Once a second, and right after a scene change.
class Runtime;
class ResourceStore;

void LookForShownPictures(const Runtime& rt, ResourceStore& store);
