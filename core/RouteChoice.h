#pragma once
// The route the common route leads to, from the scores of routes A, B and C: only a strict top wins;
// any tie at the top goes to route D (route D's own score is never consulted). Returns 1..4.
inline int RouteFromScores(int a, int b, int c) {
  if (a > b && a > c) return 1;
  if (b > a && b > c) return 2;
  if (c > a && c > b) return 3;
  return 4;
}
