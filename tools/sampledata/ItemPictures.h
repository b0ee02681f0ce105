#pragma once

#include <QImage>
#include <QString>

// What the generated item picture shows of an item.
struct ItemLook {
    int serialNumber = 0;
    bool offered = false;
    QString name;  // ItenNameCN
    int price = 0;
};

// Shown at 49×49 in the shop grid and the inventory slots.
constexpr int kItemPictureSize = 49;

QImage ItemPicture(const ItemLook& item);
