// SPDX-License-Identifier: GPL-3.0-or-later
// Links the whole toolkit and nothing of the game (see CMakeLists.txt): if a
// kit file called game code, this program would not link.
int main()
{
    return 0;
}
