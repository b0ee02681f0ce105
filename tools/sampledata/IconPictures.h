#pragma once

#include <QImage>

// The fixed pictures of Data/Image/Other. The attribute icons are shown at
// their own size in a 30×30 place; the armour and damage icons are stretched
// to 25×25; the author picture to 60×60.
constexpr int kAttributeIconSize = 30;
constexpr int kStatIconSize = 25;
constexpr int kAuthorPictureSize = 60;

// heroQuality 1 strength, 2 agility, 3 intelligence.
QImage AttributeIcon(int heroQuality);
QImage ArmourIcon();
QImage DamageIcon();
QImage AuthorPicture();
