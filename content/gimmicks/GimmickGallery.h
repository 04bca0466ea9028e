#pragma once
// "GimmickGallery": every stage gimmick at work in one place, from the layout
// "Stage/GimmickGallery" (assets/Stage/GimmickGallery.json): cars from a spawner crossing the
// front, an escalator carrying its stairs up from the character's start block to a landing
// with spikes, a turning bar, the spin wheel, a swinging crane hook, and the recording aid's
// hand under the held pointer (R plays it again). The character is the gainer, which travels
// forward: hold, release and it jumps onto the escalator; the overlay shows score and result.
inline constexpr const char* GimmickGalleryScene = "GimmickGallery";
inline constexpr const char* GimmickGalleryStagePath = "Stage/GimmickGallery";

// Registers the stage layouts (their folders, components and prefabs, the gimmicks and the
// recording aid's overlay among them) and the scene.
void RegisterGimmickGallery();
