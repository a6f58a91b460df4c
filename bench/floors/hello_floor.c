/* The floor of --version: a C program that starts, prints a line and ends. */
#include <stdio.h>

int main(void) {
  puts("ledgerwick 1.9");
  return 0;
}
