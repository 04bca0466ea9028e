#pragma once
// The privacy scene's content: its own canvas with the policy page (agree, disagree, the two
// policy links), the full-policy page and the health-advice page, and the JPP gate over them.
namespace panels {
void BuildPrivacyScene();
}  // namespace panels
