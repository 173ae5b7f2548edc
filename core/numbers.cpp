// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

QString num(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (x == 0)
        return QStringLiteral("0"); // also for -0

    // Round to 15 significant digits first; the exponent of the rounded value decides the form.
    char buf[40];
    // %.14e rounds to 15 significant digits, one before the point and 14 after: 27.5 gives
    // 2.75000000000000e+01, exponent 1.
    std::snprintf(buf, sizeof buf, "%.14e", x);
    char* e = std::strchr(buf, 'e');
    const int exponent = std::atoi(e + 1);
    *e = '\0';
    const bool negative = buf[0] == '-';
    QString digits;
    for (const char* p = buf; *p; ++p)
        if (*p >= '0' && *p <= '9')
            digits += QLatin1Char(*p);
    // Trailing zeros go: 27.5 leaves the digits 275, and 300 leaves 3.
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString out = negative ? QStringLiteral("-") : QString();
    // From 1E15 up and below 1E-4 the form is scientific: 0.00001 has exponent -5 and gives 1E-5.
    if (exponent >= 15 || exponent < -4) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += QLatin1Char('.') + digits.mid(1);
        out += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        // Exponents -1 to -4 put -exponent-1 zeros after the point: 0.0012 has exponent -3 and
        // gives 0.0012.
        out += QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        // The whole part holds exponent+1 digits: 300 pads 3 with two zeros, and 27.5 splits 275
        // after two.
        const int whole = exponent + 1;
        if (digits.size() <= whole) {
            out += digits + QString(whole - digits.size(), QLatin1Char('0'));
        } else {
            out += digits.left(whole) + QLatin1Char('.') + digits.mid(whole);
        }
    }
    return out;
}
