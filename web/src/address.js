// The address carries the build as its code (#VX1-…), so a link opens the build it was copied from. A code the
// model refuses leaves the build as it is and says why.
import { t } from './language.js';

// Browsers throttle history changes made in quick succession (chromium spent more time on them than on the click's
// figures), so the address is written once the clicks pause, outside the click's frame.
const addressDelayMs = 150;

function linkTo(code) {
  return `${location.origin}${location.pathname}${location.search}#${code}`;
}

export function codeInAddress() {
  const raw = location.hash.replace(/^#/, '');
  let text = raw;
  try {
    text = decodeURIComponent(raw);
  } catch {
    // a broken escape: the model is given the text as it stands, and says what is wrong with it
  }
  return text.trim() || null;
}

// Keeps the address on the build from now on; returns the opening of the code the address held when the page came,
// which draws the page and says whether it opened a build (no code, or one the model refuses, opens none).
export function followAddress(session) {
  let written = null;
  let pending = 0;
  const open = (code) => {
    if (!code || code === written) return false;
    // Decoded first for the model's notice on a code made with another copy of the game data, applied all the same.
    const decoded = session.core.decode(code);
    const result = decoded.ok ? session.core.apply(decoded.build) : decoded;
    // The hero list shows the code's hero selected, in its own tavern.
    if (result.ok) session.core.selectTavern(session.tavernOfHero(decoded.build.hero));
    session.redraw();
    if (!result.ok) session.showNotice(`${t('badLinkCode')} ${result.refusal}`, 'error');
    else if (decoded.notice) session.showNotice(decoded.notice, 'refusal');
    return result.ok;
  };
  const arrived = codeInAddress();
  session.afterDraw.push((state) => {
    clearTimeout(pending);
    if (!state.code || state.code === codeInAddress()) return;
    written = state.code;
    pending = setTimeout(() => history.replaceState(null, '', `#${state.code}`), addressDelayMs);
  });
  window.addEventListener('hashchange', () => open(codeInAddress()));
  return () => open(arrived);
}

// The build's code in view, to copy into the desktop program (Ctrl+Shift+V) or vexlo-cli, and the link that opens it.
export function enableSharing(session) {
  const button = document.getElementById('copy-link');
  const code = document.getElementById('build-code');
  session.afterDraw.push((state) => {
    button.disabled = !state.code;
    code.textContent = state.code ?? '—';
  });
  button.addEventListener('click', async () => {
    const link = linkTo(session.state.code);
    try {
      await navigator.clipboard.writeText(link);
      session.showNotice(t('linkCopied'));
    } catch {
      session.showNotice(link);  // no clipboard here: the link to copy by hand
    }
  });
}
