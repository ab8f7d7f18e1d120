#pragma once

// Turns off GTK's widget animations for the whole program. A button's hover
// and press fade in and out over many frames, and each frame repaints the
// button and the page behind it: a click on the big word or card button cost
// 25 ms of CPU, 5 ms without the fades. Every state still shows, at once.
// Does nothing on other toolkits.
void TurnOffToolkitAnimations();
