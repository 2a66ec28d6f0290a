#pragma once
// Every web address the game opens, kept together: the store pages, the developer's page and
// the privacy policy. The desktop host opens the rating page from here too.

#include <array>

namespace salon {
namespace links {
inline constexpr const char* kRatePage = "https://play.google.com/store/apps/details?id=com.glamorette.salon";
inline constexpr const char* kPrivacyPolicy = "https://glamorette.example.com/privacy-policy.html";
inline constexpr const char* kDeveloperPage = "https://play.google.com/store/apps/dev?id=glamorette.games";
// A game's details page in the store is this address followed by its package id.
inline constexpr const char* kStoreDetailsPage = "https://play.google.com/store/apps/details?id=";
// The store pages of the six games the cross-promotion icon cycles through, in its order.
inline constexpr std::array<const char*, 6> kPromotedGames = {
    "https://play.google.com/store/apps/details?id=com.glamorette.cakeshop",
    "https://play.google.com/store/apps/details?id=com.glamorette.nailsalon",
    "https://play.google.com/store/apps/details?id=com.glamorette.princessdress",
    "https://play.google.com/store/apps/details?id=com.glamorette.hairsalon",
    "https://play.google.com/store/apps/details?id=com.glamorette.babycare",
    "https://play.google.com/store/apps/details?id=com.glamorette.icecream",
};
} // namespace links

} // namespace salon
