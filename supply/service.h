// The six paid shop services, in the order of their check boxes.
#pragma once

struct ShopService {
    double price;   // Gulden per business day
    double factor;  // more customers while ticked
};

extern const ShopService kServices[6];
