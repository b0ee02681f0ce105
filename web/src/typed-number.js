// What the player typed, as the core's command takes it: a whole number as a number, anything else as the text
// itself, so that the model, not the page, decides what it accepts and says why not.
export function typedNumber(text) {
  const trimmed = String(text).trim();
  return /^[+-]?\d{1,10}$/.test(trimmed) ? Number(trimmed) : trimmed;
}
