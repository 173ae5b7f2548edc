// SPDX-License-Identifier: GPL-3.0-or-later
// The six paid shop services, in the order of their check boxes.
#pragma once

#include <QString>

struct ShopService {
    const char* name; // the check box's words before the price, with their blanks
    double price;     // Gulden per business day
    double factor;    // more customers while ticked
    const char* tail; // what the check box has after the "G"

    // The check box's caption: its words, its price, "G".
    QString caption() const;
};

extern const ShopService kServices[6];

// In debt: every service goes at once, with the message.
void cancelServices();
