// The six paid shop services, in the order of their check boxes.
#pragma once

struct ShopService {
    double price;   // Gulden per business day
    double factor;  // more customers while ticked
};

extern const ShopService kServices[6];

// In debt: every service goes at once, with the message.
void cancelservices();
